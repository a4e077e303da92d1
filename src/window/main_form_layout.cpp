#include <QLabel>
#include <QListWidget>
#include <optional>

#include "app_fonts.h"
#include "assets/menu_layout.h"
#include "bar_gauge.h"
#include "board_view.h"
#include "click_label.h"
#include "colours.h"
#include "main_form.h"
#include "music_switch.h"
#include "name_box.h"
#include "ok_button.h"
#include "options_panel.h"
#include "text_fit.h"

// The window's elements with their places, fonts, colours and captions, and the rule that
// centres them in the window at every size.

namespace zandrel {

namespace {

constexpr QSize kCreditSize = kPlateSize;
constexpr QSize kHighPanelSize(388, 285);
// The credit lines share one left edge, their block centred under the title.
constexpr int kCreditLeft = 76;
constexpr int kCreditWidth = 300;
// The window's place and size before its first activation fills the screen.
constexpr QRect kWindowedGeometry(153, 207, 792, 574);

int Half(int x) {
  return x / 2;
}

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

QWidget* Panel(QWidget* parent, const char* name, QRect geometry, std::optional<QColor> color) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setGeometry(geometry);
  if (color) {
    SetColor(panel, QPalette::Window, *color);
    panel->setAutoFillBackground(true);
  }
  return panel;
}

template <typename LabelType = QLabel>
LabelType* Label(QWidget* parent, const char* name, QRect geometry, const QString& text,
                 const QFont& font, const QColor& color) {
  auto* label = new LabelType(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setText(text);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetColor(label, QPalette::WindowText, color);
  return label;
}

// A label whose text is in the player's language, made to fit its place.
QLabel* Caption(QWidget* parent, const char* name, QRect geometry, const QString& text,
                const QFont& font, const QColor& color) {
  QLabel* label = Label(parent, name, geometry, text, font, color);
  FitText(label);
  return label;
}

// Its picture comes from ShowPictures.
QLabel* PictureView(QWidget* parent, const char* name, QRect geometry) {
  auto* view = new QLabel(parent);
  view->setObjectName(name);
  view->setGeometry(geometry);
  view->setScaledContents(true);
  return view;
}

ClickLabel* HotSpot(QWidget* parent, const char* name, QRect geometry) {
  auto* spot = new ClickLabel(parent);
  spot->setObjectName(name);
  spot->setGeometry(geometry);
  return spot;
}

QFont Sans(int pixels, unsigned style = Plain) {
  return PixelFont("MS Sans Serif", pixels, style);
}
QFont Comic(int pixels, unsigned style) {
  return PixelFont("Comic Sans MS", pixels, style);
}

// The nine rows of the table: grey fixed-pitch text on black, 16 pixels a row, and disabled, so
// that no row can be selected; the disabled colours are set to look the same.
QListWidget* HighScoreList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName("HighList");
  list->setGeometry(16, 2, 289, 148);
  list->setFrameShape(QFrame::NoFrame);
  // A narrow fixed pitch (8 pixels an advance) shows a whole row with a ten-letter name.
  list->setFont(PixelFont("Inconsolata", 16));
  list->setTextElideMode(Qt::ElideNone);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setFocusPolicy(Qt::NoFocus);
  QPalette palette = list->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, Qt::black);
    palette.setColor(group, QPalette::Window, Qt::black);
    palette.setColor(group, QPalette::Text, kGrey);
  }
  list->setPalette(palette);
  for (int row = 0; row < kHighScoreRanks; ++row) {
    auto* item = new QListWidgetItem(list);
    item->setSizeHint(QSize(list->width(), 16));
  }
  list->setEnabled(false);
  return list;
}

const char kPauseCaption[] = QT_TRANSLATE_NOOP("zandrel::TMainForm", "Pause (P)");

}  // namespace

void TMainForm::BuildWindow(PanelBuild panels) {
  setObjectName("MainForm");
  setWindowTitle("Zandrel");
  setWindowFlag(Qt::FramelessWindowHint);
  SetColor(this, QPalette::Window, Qt::black);
  setAutoFillBackground(true);
  setFont(Sans(11));
  // Keys reach the window while it holds the focus; a click on a picture or hot-spot must not
  // pull the focus away from the name box or an OK button, so clicks give it none.
  setFocusPolicy(Qt::TabFocus);
  setGeometry(kWindowedGeometry);

  // Each new child lies above the ones made before it, so the order below is the stacking order.
  BuildMenu();
  panelSpel = new BoardView(pictures, this);
  panelSpel->setObjectName("PanelSpel");
  panelSpel->setGeometry(184, 8, kPanelWidth, kPanelHeight);
  panelBilder = Panel(this, "panelbilder", {632, 376, 137, 161}, std::nullopt);
  panelBilder->hide();
  if (panels == PanelBuild::AtOnce) {
    BuildCreditPanel();
    BuildHighPanel();
  }
  BuildSidePanel();
  if (panels == PanelBuild::AtOnce) {
    BuildOptionsPanel();
    SetCursorsAndIcon();
  }
  // The pictures are painted on other threads while the widgets above are made.
  ShowPictures();
}

// Built later, the credits and the high scores go under the side panel and the options panel over
// everything; built in this order, they take the focus chain's order too: the credits' OK, the
// name box, the high-score OK, the options' OK. So each lies where it would have, had it been
// built with the window. The table shows as it stands, the highlight at the rank its clock has
// reached. The window's cursors and icon, which the first frame does not need either (loading a
// cursor reads the desktop's cursor theme), come with them.
void TMainForm::BuildHiddenPanels() {
  if (highPanel != nullptr) return;
  BuildCreditPanel();
  BuildHighPanel();
  panelCredit->stackUnder(panelFakta);
  highPanel->stackUnder(panelFakta);
  BuildOptionsPanel();
  ShowHighScoreRows();
  highlight.CatchUp(monotonicClock());
  ShowHighlight();
  FormResize(width(), height());
  SetCursorsAndIcon();
}

// Again whenever the store is drawn anew at another device pixel ratio.
void TMainForm::ShowPictures() {
  const bool pad = hints == HintDevice::Pad;
  imageBack->setPixmap(pad ? pictures.ForPad().background : pictures.Background());
  if (highPanel != nullptr) ShowPlate(highPanel, imageHighScore);
  ShowCreditPicture();
  const std::array<std::pair<const char*, const QPixmap*>, 4> views = {{
      {"Image619", &pictures.Tile(Picture::b9)},
      {"Image617", &pictures.Tile(Picture::b1)},
      {"Image618", &pictures.Tile(Picture::b10)},
      {"Image620", pad ? &pictures.ForPad().keyHint : &pictures.KeyHint()},
  }};
  for (const auto& [name, pixmap] : views) findChild<QLabel*>(name)->setPixmap(*pixmap);
  if (pad) {
    labelPause->setPixmap(pictures.ForPad().pauseCaption);
  } else {
    labelPause->setText(tr(kPauseCaption));
  }
}

// The panels' plate: a panel the player sees shows it, from the store, which paints it the first
// time it is asked for; a hidden panel holds none until it is shown. The view stretches the plate
// itself, smoothly, the first time the panel is shown.
void TMainForm::ShowPlate(const QWidget* panel, QLabel* view) {
  view->setPixmap(panel->isHidden() ? QPixmap() : pictures.Plate());
}

void TMainForm::ShowCreditPicture() {
  if (panelCredit != nullptr) {
    ShowPlate(panelCredit, panelCredit->findChild<QLabel*>("Imageinfo"));
  }
}

void TMainForm::ShowHints(HintDevice device) {
  if (device == hints) return;
  hints = device;
  ShowPictures();
  if (hightext != nullptr) hightext->ShowPick(device == HintDevice::Pad);
}

void TMainForm::BuildMenu() {
  imageBack = PictureView(this, "Imageback", {{0, 0}, kBackdropSize});
  imageStart = HotSpot(this, "ImageStart", MenuSpotRect("ImageStart"));
  imageHigh = HotSpot(this, "ImageHigh", MenuSpotRect("ImageHigh"));
  imageQuit = HotSpot(this, "ImageQuit", MenuSpotRect("ImageQuit"));
  imageCredit = HotSpot(this, "ImageCredit", MenuSpotRect("ImageCredit"));
  labelPause = Caption(this, "Labelpause", {29, 13, 103, 24}, tr(kPauseCaption),
                       Sans(19, Bold | Italic), kWhite);
  labelPause->hide();
  imageMusic = HotSpot(this, "Imagemusic", MenuSpotRect("Imagemusic"));
  labelOnOff =
      Label<ClickLabel>(this, "LabelOnOff", {41, 512, 63, 20}, kMusicOn, Sans(16, Bold), Qt::black);
  labelOnOff->hide();

  imageStart->onClick = [this] { ImageStartClick(); };
  imageHigh->onClick = [this] { ImageHighClick(); };
  imageQuit->onClick = [this] { ImageQuitClick(); };
  imageCredit->onClick = [this] { ImageCreditClick(); };
  imageMusic->onClick = [this] { ToggleMusicLabel(); };
  labelOnOff->onClick = [this] { ToggleMusicLabel(); };
}

void TMainForm::BuildCreditPanel() {
  panelCredit = Panel(this, "PanelCredit", {{208, 300}, kCreditSize}, kNavy);
  panelCredit->hide();
  PictureView(panelCredit, "Imageinfo", {{0, 0}, kCreditSize});
  Label(panelCredit, "Label2", {136, 47, 121, 24}, "Zandrel V1.2", Sans(19, Bold | Underline),
        kWhite);
  // The lines share one left edge under the centred title: who made it and under which licence,
  // what it is, and where its manual and README are.
  Caption(panelCredit, "Label7", {kCreditLeft, 74, kCreditWidth, 14},
          tr("\u00a9 2026 the Zandrel developers, GPL-3.0-or-later"), Sans(11, Bold), kWhite);
  Caption(panelCredit, "Label10", {kCreditLeft, 92, kCreditWidth, 14},
          tr("An arcade maze shooter with fifty levels."), Sans(11), kWhite);
  Caption(panelCredit, "Label8", {kCreditLeft, 116, kCreditWidth, 14}, tr("Manual: man zandrel"),
          Sans(11), kWhite);
  Caption(panelCredit, "Label9", {kCreditLeft, 131, kCreditWidth, 14},
          tr("README: /usr/share/doc/zandrel/"), Sans(11), kWhite);
  Caption(panelCredit, "LabelControls", {kCreditLeft, 155, kCreditWidth, 14},
          tr("Controls, keys and volume: F5"), Sans(11, Bold), kWhite);
  QWidget* panel1 = Panel(panelCredit, "Panel1", {62, 194, 266, 38}, Qt::black);
  button1 = new OkButton(panel1);
  button1->setObjectName("Button1");
  button1->setGeometry(71, 7, 123, 25);
  connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  panelCredit->setCursor(Qt::ArrowCursor);
  ShowCreditPicture();
}

void TMainForm::BuildHighPanel() {
  highPanel = Panel(this, "HighPanel", {{197, 30}, kHighPanelSize}, std::nullopt);
  highPanel->hide();
  imageHighScore = PictureView(highPanel, "Imagehighscore", {{0, 0}, kHighPanelSize});
  Caption(highPanel, "Label6", {147, 24, 91, 20}, tr("High-Score"), Sans(16, Bold), kWhite);
  QWidget* panel22 = Panel(highPanel, "Panel22", {40, 48, 313, 151}, Qt::black);
  constexpr std::array<int, kHighScoreRanks> kRankTops = {1, 17, 32, 48, 65, 81, 97, 113, 129};
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    const QString name = QString("Label%1").arg(12 + rank);
    QLabel* label = Label(panel22, name.toLatin1().constData(), {4, kRankTops[rank - 1], 13, 16},
                          QString("%1 ").arg(rank), PixelFont("Brush Script", 16), kGrey);
    SetColor(label, QPalette::Window, Qt::black);
    label->setAutoFillBackground(true);
    rankLabels[rank - 1] = label;
  }
  highList = HighScoreList(panel22);
  // Beside each row, outside its text: a mark when the row's game has a replay to watch.
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    const QString name = QString("ReplayMark%1").arg(rank);
    const QRect place(357, 48 + kRankTops[rank - 1], 14, 16);
    replayMarks[rank - 1] = Label(highPanel, name.toLatin1().constData(), place,
                                  QString::fromUtf8("\u25b6"), Sans(11), kWhite);
    replayMarks[rank - 1]->setToolTip("This game has a replay: zandrel --replay FILE");
    replayMarks[rank - 1]->hide();
  }

  Caption(highPanel, "Label12", {96, 207, 46, 16}, tr("Name:"), Sans(13, Bold), kWhite);
  hightext = new NameBox(highPanel);
  hightext->setObjectName("Hightext");
  hightext->setGeometry(94, 224, 193, 21);
  hightext->setEnabled(false);
  hightext->onEnter = [this] { HightextKeyDown(Key::Enter); };
  hightext->fits = [this](const QString& name) { return RowFitsTheList(ResultRow(name)); };
  hightext->heldKeys = &heldKeys;
  hightext->ShowPick(hints == HintDevice::Pad);
  panelOk = Panel(highPanel, "PanelOK", {62, 210, 266, 38}, Qt::black);
  buttonOk = new OkButton(panelOk);
  buttonOk->setObjectName("Buttonok");
  buttonOk->setGeometry(71, 7, 123, 25);
  connect(buttonOk, &QPushButton::clicked, this, [this] { ButtonokClick(); });
  highPanel->setCursor(Qt::ArrowCursor);
}

void TMainForm::BuildSidePanel() {
  panelFakta = Panel(this, "PanelFakta", {624, 8, 139, 364}, Qt::black);
  Caption(panelFakta, "Label4", {42, 3, 42, 16}, tr("Score"), Sans(13, Bold), kYellow);
  point = Label(panelFakta, "Point", {8, 18, 108, 31}, "0", Comic(19, Bold | Italic), kYellow);
  point->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PictureView(panelFakta, "Image619", {53, 45, 20, 20});
  Caption(panelFakta, "Label1", {46, 70, 32, 13}, tr("Level"), Sans(11, Bold), kOlive);
  levelText =
      Label(panelFakta, "LevelText", {26, 83, 75, 28}, "1", Comic(16, Bold | Italic), kOlive);
  levelText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  gauge = new BarGauge(kGreen, panelFakta);
  gauge->setObjectName("Gauge");
  gauge->setGeometry(14, 112, 35, 82);
  gaugeAm = new BarGauge(kOlive, panelFakta);
  gaugeAm->setObjectName("GaugeAm");
  gaugeAm->setGeometry(78, 112, 35, 82);
  Caption(panelFakta, "Label3", {15, 200, 36, 13}, tr("Power"), Sans(11, Bold), kWhite);
  Caption(panelFakta, "Label5", {63, 200, 65, 13}, tr("Ammunition"), Sans(11, Bold), kWhite);
  PictureView(panelFakta, "Image617", {22, 216, 20, 20});
  PictureView(panelFakta, "Image618", {86, 216, 20, 20});
  PictureView(panelFakta, "Image620", {{56, 269}, kKeyHintSize});
  Caption(panelFakta, "Label11", {16, 296, 40, 16}, tr("Use:"), Sans(13, Bold | Italic), kWhite);
}

void TMainForm::SetCursorsAndIcon() {
  setWindowIcon(pictures.WindowIcon());
  setCursor(Qt::ArrowCursor);
  for (QWidget* widget : {static_cast<QWidget*>(imageBack), static_cast<QWidget*>(labelPause),
                          static_cast<QWidget*>(panelSpel), panelFakta}) {
    widget->setCursor(Qt::CrossCursor);
  }
  for (QWidget* widget : {imageStart, imageHigh, imageQuit, imageCredit, imageMusic}) {
    widget->setCursor(Qt::ArrowCursor);
  }
}

void TMainForm::FormResize(int width, int height) {
  const int halfW = Half(width);
  const int halfH = Half(height);
  panelSpel->move(halfW - Half(panelSpel->width()), halfH - Half(panelSpel->height()));
  if (highPanel != nullptr) {  // the hidden panels are built
    panelCredit->move(halfW - Half(kCreditSize.width()), halfH - Half(kCreditSize.height()) - 50);
    highPanel->move(halfW - Half(kHighPanelSize.width()),
                    halfH - Half(kHighPanelSize.height()) - 50);
    panelOptions->move(panelSpel->pos());
  }
  const int l = halfW - Half(kBackdropSize.width());
  const int t = halfH - Half(kBackdropSize.height());
  imageBack->move(l, t);
  for (const MenuSpot& spot : kMenuSpots) {
    const QString name =
        QString::fromLatin1(spot.name.data(), static_cast<qsizetype>(spot.name.size()));
    findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)->move(QPoint(l, t) + spot.rect.topLeft());
  }
  panelFakta->move(panelSpel->x() + panelSpel->width(), panelSpel->y());
  labelPause->move(l + 5, t + 5);
}

}  // namespace zandrel
