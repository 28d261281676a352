# Homebrew formula for guts. scripts/release writes a copy beside the release
# with the tarball's address and checksum filled in; that copy goes into a tap.
class Guts < Formula
  desc "Text-mode guts poker against four computer players"
  homepage "https://example.org/guts/"
  url "https://example.org/guts/releases/guts-VERSION.tar.gz"
  sha256 "written by scripts/release"
  license "BSD-2-Clause"

  depends_on "cmake" => :build

  def install
    system "cmake", "-S", ".", "-B", "build", "-DBUILD_TESTING=OFF",
           "-DGUTS_INSTALL_GAMESDIR=OFF", *std_cmake_args
    system "cmake", "--build", "build"
    system "cmake", "--install", "build"
  end

  test do
    assert_equal "guts #{version}\n", shell_output("#{bin}/guts --version")
    # A whole game of deal 17 through a pipe: the name, fold, and leave.
    output = pipe_output("#{bin}/guts --deal 17 --fast", "Ann\nn\nn\n", 0)
    assert_match "Another hand? (Y,N):", output
  end
end
