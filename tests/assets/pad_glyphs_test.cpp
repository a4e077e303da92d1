#include "assets/pad_glyphs.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace zandrel {
namespace {

// A caption is cut into text and buttons: a button is one of the six names between braces and
// takes the font's height; anything else, braces included, is text.
TEST(PadGlyphsTest, CaptionsAreCutAtTheButtonsNames) {
  QFont font("Liberation Sans");
  font.setPixelSize(16);
  const QFontMetrics metrics(font);
  const int button = metrics.height();
  const auto text = [&metrics](const char* t) { return metrics.horizontalAdvance(QString(t)); };
  const struct {
    const char* caption;
    int width;
  } cases[] = {
      {"", 0},
      {"Start (F2)", text("Start (F2)")},
      {"{south}", button},
      {"Fire {south} or {east}!", text("Fire ") + button + text(" or ") + button + text("!")},
      {"{start}{back}", 2 * button},
      {"{{north}}", text("{") + button + text("}")},
      {"{west{south}", text("{west") + button},
      {"{bogus} {South}", text("{bogus} {South}")},
      {"{south", text("{south")},
      {"}{back}{", text("}") + button + text("{")},
  };
  for (const auto& c : cases) EXPECT_EQ(CaptionWidth(metrics, c.caption), c.width) << c.caption;
}

}  // namespace
}  // namespace zandrel
