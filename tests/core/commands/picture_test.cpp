#include <filesystem>
#include <fstream>

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <qor/display.h>
#include <qor/lowlevel/bitmap.h>

#include "support/fixtures.hpp"

namespace qor::test {
namespace {

struct Canvas {
  int width;
  int height;
  int channels;
  Data samples = Data(width * height * channels, 0xFF);

  void paint(int row, int column, const Data& pixel) {
    std::ranges::copy(pixel, samples.begin() + (row * width + column) * channels);
  }
};

// A display that keeps the planes it is sent, one after the other.
class Picture : public FirmwareTest {
 protected:
  Picture() {
    std::filesystem::create_directory(folder_);
    firmware.on(0xA5, [this](const Call& call) { firmware.answer(call); });
    firmware.on_intro(0xA6, [this](const Call& call) {
      firmware.acknowledge(call);
      firmware.expect_block(262, [this, call](const Data& block) {
        shown = shown + slice(block, 5, 256);
        firmware.answer(call);
      });
    });
  }
  ~Picture() override { std::filesystem::remove_all(folder_); }

  std::string save(const std::string& name, const Canvas& canvas) const {
    std::string path = folder_ / name;
    const auto& [width, height, channels, samples] = canvas;
    if (name.ends_with("png")) {
      stbi_write_png(path.c_str(), width, height, channels, samples.data(), 0);
    } else if (name.ends_with("jpg")) {
      stbi_write_jpg(path.c_str(), width, height, channels, samples.data(), 95);
    } else {
      stbi_write_bmp(path.c_str(), width, height, channels, samples.data());
    }
    return path;
  }

  std::string save(const std::string& name, std::string_view words) const {
    std::string path = folder_ / name;
    std::ofstream file{path, std::ios::binary};
    for (const uint8_t byte : bytes(words)) file.put(static_cast<char>(byte));
    return path;
  }

  QOR_STATUS show(const std::string& path) {
    shown.clear();
    return Display_ShowBitmap(path.c_str(), 0, 0, 0);
  }

  Data shown;

 private:
  const std::filesystem::path folder_ = testing::TempDir() + "picture-" + std::to_string(getpid());
};

TEST_F(Picture, EachFormatReachesTheDisplay) {
  Canvas canvas{128, 64, 3};
  canvas.paint(0, 0, {0, 0, 0});
  canvas.paint(5, 70, {0, 0, 0});
  canvas.paint(63, 127, {0, 0, 0});
  for (const char* name : {"a.png", "a.jpg", "a.bmp"}) {
    EXPECT_EQ(show(save(name, canvas)), QOR_OK) << name;
    EXPECT_EQ(shown, bytes("80 00*255  00*256  00*20 02 00*235  00*255 01")) << name;
  }
}

TEST_F(Picture, APixelIsDarkBelowAMeanOf128) {
  const Canvas cases[] = {
      {3, 1, 1, bytes("7F 80 00")},
      {3, 1, 3, bytes("FF8000 FF8001 0080FF")},
      {3, 1, 4, bytes("7F7F7FFF 80808000 00000000")},
  };
  for (const Canvas& canvas : cases) {
    Data image(8192, 0xEE);
    EXPECT_EQ(getPicturePixelValue(save("a.png", canvas).c_str(), image.data()), QOR_OK);
    EXPECT_EQ(slice(image, 0, 257), bytes("A0 00*255 EE")) << canvas.channels;
  }
}

TEST_F(Picture, ABmpMayBeStoredFromTheTopDown) {
  const std::string path = save("a.bmp",
                                "'BM' 3E000000 00*4 36000000 "
                                "28000000 01000000 FEFFFFFF 0100 1800 00*24 00000000 FFFFFF00");
  EXPECT_EQ(show(path), QOR_OK);
  EXPECT_EQ(shown, bytes("80 00*1023"));
}

TEST_F(Picture, UnsuitableFilesAreRefusedBeforeAnythingIsSent) {
  // Its pixels are missing, so an attempt to decode them would give the other error.
  const auto png_header = [](const std::string& side) {
    return "89 'PNG' 0D0A1A0A 0000000D 'IHDR' " + side + side + " 08 00*8 00000000 'IDAT' 00*4";
  };
  EXPECT_EQ(show(save("huge.png", png_header("00007000"))), QOR_DISPLAY_IMAGE_DIMENSION_ERROR);
  EXPECT_EQ(show(save("cut.png", png_header("00000010"))), QOR_DISPLAY_IMAGE_LOAD_ERROR);
  EXPECT_EQ(show(save("wide.png", Canvas{129, 64, 1})), QOR_DISPLAY_IMAGE_DIMENSION_ERROR);
  EXPECT_EQ(show(save("tall.bmp", Canvas{128, 65, 3})), QOR_DISPLAY_IMAGE_DIMENSION_ERROR);
  EXPECT_EQ(show(save("alpha.png", Canvas{8, 8, 2})), QOR_DISPLAY_IMAGE_UNSUPPORTED_CHANNELS);
  EXPECT_EQ(show("/no/such/file.png"), QOR_DISPLAY_IMAGE_LOAD_ERROR);
  EXPECT_TRUE(firmware.calls.empty());
}

}  // namespace
}  // namespace qor::test
