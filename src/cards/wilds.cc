// wilds is small enough to live in its header.
#include "cards/wilds.h"
