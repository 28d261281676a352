/*
 * Passes each event of the game on to the views in force. The object behind `audience` holds no
 * state: its methods go through one template, `each`, which consults the settings in `inuse` at
 * every event. `showviews` swaps those settings and returns the old ones, so a caller can put them
 * back later. The table and the narration live as long as the program, so what they remember, such
 * as the round count, outlasts a swap.
 */
#include "table/view.h"

#include "table/display.h"
#include "table/narration.h"

namespace guts {
namespace {

views inuse;
display drawn;
narration told;

// Tells every view in force, the table first.
class everyone final : public view {
 public:
  void opened() override { each(&view::opened); }
  void ready(question q) override { each(&view::ready, q); }
  void ask(question q) override { each(&view::ask, q); }
  void answered(std::string_view answer) override { each(&view::answered, answer); }
  void seated(std::int32_t played) override { each(&view::seated, played); }
  void offered(const kept& k) override { each(&view::offered, k); }
  void newround() override { each(&view::newround); }
  void dealt() override { each(&view::dealt); }
  void staysin(std::int16_t seat) override { each(&view::staysin, seat); }
  void folds(std::int16_t seat) override { each(&view::folds, seat); }
  void comesback(std::int16_t seat, std::int16_t against) override {
    each(&view::comesback, seat, against);
  }
  void showdown() override { each(&view::showdown); }
  void wins(std::int16_t seat, const settlement& moved) override { each(&view::wins, seat, moved); }
  void weighed(const odds& o) override { each(&view::weighed, o); }
  void redeal(std::uint32_t carried) override { each(&view::redeal, carried); }
  void results() override { each(&view::results); }
  void leaves(std::string_view summary) override { each(&view::leaves, summary); }

 private:
  // The event is a pointer to a member of `view`, so the call is still virtual and reaches each
  // view's own override.
  template <class... Told, class... Given>
  static void each(void (view::*event)(Told...), const Given&... given) {
    if (inuse.screen) (drawn.*event)(given...);
    if (inuse.listener) (told.*event)(given...);
    if (inuse.also) (inuse.also->*event)(given...);
  }
};

everyone all;

}  // namespace

views showviews(views v) {
  const views old = inuse;
  inuse = v;
  // The narration reads its own fields, not `inuse`, so they must be set with every swap.
  told.out = v.listener;
  told.answers = v.screen;
  told.utf8 = v.utf8;
  return old;
}

view& audience() {
  return all;
}

}  // namespace guts
