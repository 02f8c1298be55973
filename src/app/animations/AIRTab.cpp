#include "app/animations/AIRTab.h"

#include "app/animations/AnimationPlayer.h"
#include "app/animations/ClsnEditor.h"
#include "app/animations/FrameTransformFields.h"
#include "app/animations/OnionSkin.h"
#include "app/animations/TTextAction.h"
#include "app/documents/AnimationDocument.h"
#include "app/documents/SpriteDocument.h"
#include "app/shell/Controls.h"
#include "app/shell/DocumentFiles.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FileLabel.h"
#include "app/shell/NumberFields.h"
#include "app/shell/PublishedActions.h"
#include "app/shell/RecordLevel.h"
#include "app/shell/Services.h"
#include "app/workspace/SpriteView.h"
#include "app/workspace/Workspace.h"
#include "core/animations/BoxGeometry.h"
#include "core/animations/FrameDrawing.h"
#include "core/animations/FramePlacement.h"
#include "core/common/Messages.h"
#include "core/common/Text8.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace tessaron::app {

namespace {

constexpr const char* kFlipHint =
    "Use:\r\nH - Inverter na Horizontal.\r\nV - Inverter na Vertical.\r\nVH - Inverter em ambos os lados, gira 180°.";
constexpr const char* kColourHint = "Use:\r\nA - Para adicionar cor\r\nS - Para subtrair cor";

// A caption longer than the tab is narrow shows whole in a smaller type.
void fitCaption(QCheckBox* box) {
    QFont font = box->font();
    const int room = box->width() - box->iconSize().width() - 12;
    for (int px = QFontInfo(font).pixelSize(); px > 8 && QFontMetrics(font).horizontalAdvance(box->text()) > room; --px)
        font.setPixelSize(px - 1);
    box->setFont(font);
}

// The box buttons: an outlined square of the kind's colour, or a cross.
QIcon boxIcon(QColor colour, bool remove) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(colour);
    p.drawRect(2, 2, 11, 11);
    p.setPen(QPen(Qt::black, 2));
    if (remove) {
        p.drawLine(4, 4, 11, 11);
        p.drawLine(11, 4, 4, 11);
    } else {
        p.drawLine(8, 5, 8, 11);
        p.drawLine(5, 8, 11, 8);
    }
    return QIcon(pixmap);
}

void setText(QLineEdit* e, const QString& text) {
    if (e->text() != text) e->setText(text);
}

}  // namespace

AIRTab::AIRTab(Workspace& workspace, QWidget* parent) : TabPage(workspace, "AIRTab", parent) {
    buildControls();
    boxes_ = new ClsnEditor(workspace, *this, FrameClsn1_, FrameClsn2_);
    player_ = new AnimationPlayer(workspace, *this, PlayBtnAIR_, StopBtnAIR_, Label21_);
    files_ = makeFiles();
    connect(BitBtn26_, &QToolButton::clicked, boxes_, &ClsnEditor::BitBtn26Click);
    connect(BitBtn27_, &QToolButton::clicked, boxes_, &ClsnEditor::BitBtn27Click);
    connect(DelCLSNBtn_, &QToolButton::clicked, boxes_, &ClsnEditor::DelCLSNBtnClick);
    for (QCheckBox* c : {FrameClsn1_, FrameClsn2_})
        connect(c, &QCheckBox::clicked, boxes_, &ClsnEditor::FrameClsnClick);
    connect(PlayBtnAIR_, &QToolButton::clicked, player_, &AnimationPlayer::PlayBtnAIRClick);
    connect(StopBtnAIR_, &QToolButton::clicked, player_, &AnimationPlayer::StopBtnAIRClick);
    connect(BitBtn23_, &QToolButton::clicked, player_, &AnimationPlayer::BitBtn23Click);

    ExibirOcultarCruzAIR1_ = new QAction(this);
    ExibirOcultarCruzAIR1_->setObjectName("ExibirOcultarCruzAIR1");
    ExibirOcultarCruzAIR1_->setCheckable(true);
    connect(ExibirOcultarCruzAIR1_, &QAction::triggered, this, &AIRTab::ExibirOcultarCruzAIR1Click);

    SpriteView* view = &workspace.view();
    connect(view, &SpriteView::airCrossDragged, this, [this](QPoint offset) {
        if (!active_) return;
        FrameX_->setText(QString::number(offset.x()));
        FrameY_->setText(QString::number(offset.y()));
    });
    connect(view, &SpriteView::airCrossReleased, this, [this] {
        if (active_) UpdateExitAIR();
    });
    // Centring shows the frame again under the centred crosses; moving the
    // picture or the sprite cross puts the boxes and the onion skin back on it.
    connect(view, &SpriteView::centred, this, [this] {
        if (active_) showFrameAgain();
    });
    auto followView = [this] {
        if (!active_) return;
        boxes_->DrawBoxes();
        showOnionSkin();
    };
    connect(view, &SpriteView::pictureDragged, this, followView);
    connect(view, &SpriteView::crossDragged, this, followView);
    connect(&workspace.animation(), &AnimationDocument::placeRequested, this, &AIRTab::showPlace);
}

AIRTab::~AIRTab() = default;

QAbstractSlider* AIRTab::browsedList(bool withCtrl) { return withCtrl ? SelFrame_ : SelAction_->bar; }

bool AIRTab::togglePlayback() {
    (player_->isPlaying() ? StopBtnAIR_ : PlayBtnAIR_)->click();
    return true;
}

AnimationDocument& AIRTab::animation() { return workspace().animation(); }

void AIRTab::buildControls() {
    using controls::caption;
    using controls::checkBox;
    using controls::edit;
    using controls::listBar;
    using controls::pictureButton;
    const auto toolPlace = [](int x, int y) { return QRect(x, y, 27, 25); };
    Label8_ = caption("Animações:", 8, 8, this, true);
    Label8_->setObjectName("Label8");
    Label8_->setGeometry(8, 8, 209, 18);
    fileLabel_ = new FileLabel(Label8_, animation(), QString::fromUtf8("Animações:"));

    SelAction_ = new RecordLevel(this, "SelAction", QRect(72, 30, 145, 19), "Label19", QRect(8, 33, 57, 14),
                                 RecordLevel::Counting::FromZero, [this] { SelActionChange(); });

    auto text = [](const char* sign) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(15);
        p.setFont(f);
        p.drawText(pixmap.rect(), Qt::AlignCenter, sign);
        return QIcon(pixmap);
    };
    BitBtn21_ = pictureButton("BitBtn21", "", toolPlace(8, 56), text("+"), this);
    BitBtn22_ = pictureButton("BitBtn22", "", toolPlace(37, 56), text("-"), this);
    BitBtn21_->setText("+");
    BitBtn22_->setText("-");
    SpeedButton13_ =
        pictureButton("SpeedButton13", "Localizar...", toolPlace(74, 56), QStyle::SP_FileDialogContentsView, this);
    SpeedButton13_->setAutoRaise(true);
    BitBtn31_ =
        pictureButton("BitBtn31", "Editar texto da ação atual", toolPlace(103, 56), QStyle::SP_FileDialogDetailedView, this);
    BitBtn23_ = pictureButton("BitBtn23", "Prévia do GIF Animado", toolPlace(132, 56), QStyle::SP_DesktopIcon, this);
    PlayBtnAIR_ = pictureButton("PlayBtnAIR", "Play", toolPlace(161, 56), QStyle::SP_MediaPlay, this);
    StopBtnAIR_ = pictureButton("StopBtnAIR", "Stop", toolPlace(190, 56), QStyle::SP_MediaStop, this);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton* b : {PlayBtnAIR_, StopBtnAIR_}) {
        b->setCheckable(true);
        group->addButton(b);
    }
    StopBtnAIR_->setChecked(true);
    connect(BitBtn21_, &QToolButton::clicked, this, &AIRTab::BitBtn21Click);
    connect(BitBtn22_, &QToolButton::clicked, this, &AIRTab::BitBtn22Click);
    connect(SpeedButton13_, &QToolButton::clicked, this, &AIRTab::LocalizarAction);
    connect(BitBtn31_, &QToolButton::clicked, this, &AIRTab::VerTextodaAoatual1Click);

    caption("Nome: ", 8, 91, this);
    ActionNome_ = edit("ActionNome", QRect(56, 88, 161, 21), this);
    caption("Begin Action (nº):", 8, 117, this);
    ActionNo_ = edit("ActionNo", QRect(120, 114, 97, 21), this, "0");
    GrupoKeyPress(ActionNo_);

    caption("Frames:", 8, 147, this);
    Label21_ = controls::centredLabel("Label21", "0", QRect(56, 147, 28, 14), this);
    SelFrame_ = listBar("SelFrame", QRect(88, 144, 97, 19), this);
    connect(SelFrame_, &QScrollBar::valueChanged, this, &AIRTab::SelFrameChange);
    Label48_ = controls::centredLabel("Label48", "", QRect(188, 147, 29, 14), this);
    BitBtn19_ = pictureButton("BitBtn19", "", toolPlace(8, 170), text("+"), this);
    BitBtn20_ = pictureButton("BitBtn20", "", toolPlace(37, 170), text("-"), this);
    BitBtn19_->setText("+");
    BitBtn20_->setText("-");
    connect(BitBtn19_, &QToolButton::clicked, this, &AIRTab::BitBtn19Click);
    connect(BitBtn20_, &QToolButton::clicked, this, &AIRTab::BitBtn20Click);

    caption("Grupo:", 8, 205, this);
    FrameGrupo_ = edit("FrameGrupo", QRect(56, 202, 50, 21), this, "-1");
    caption("Imagem:", 112, 205, this);
    FrameImg_ = edit("FrameImg", QRect(167, 202, 50, 21), this, "-1");
    caption("X axis:", 8, 231, this);
    FrameX_ = edit("FrameX", QRect(56, 228, 50, 21), this, "0");
    caption("Y axis:", 112, 231, this);
    FrameY_ = edit("FrameY", QRect(167, 228, 50, 21), this, "0");
    FrameX_->setMaxLength(6);
    FrameY_->setMaxLength(6);
    caption("Tempo:", 8, 257, this);
    FrameTempo_ = edit("FrameTempo", QRect(56, 254, 50, 21), this, "0");
    for (QLineEdit* e : {FrameGrupo_, FrameImg_, FrameX_, FrameY_, FrameTempo_}) GrupoKeyPress(e);
    caption("Efeitos:", 112, 257, this);
    FrameEfeitos_ = new QComboBox(this);
    FrameEfeitos_->setObjectName("FrameEfeitos");
    FrameEfeitos_->setEditable(true);
    FrameEfeitos_->setInsertPolicy(QComboBox::NoInsert);
    FrameEfeitos_->addItems({"", "H", "V", "VH"});
    FrameEfeitos_->lineEdit()->setMaxLength(10);
    FrameEfeitos_->setToolTip(QString::fromUtf8(kFlipHint));
    FrameEfeitos_->setGeometry(167, 254, 50, 21);
    caption("Cor:", 8, 283, this);
    FrameCor_ = edit("FrameCor", QRect(56, 280, 50, 21), this);
    FrameCor_->setMaxLength(10);
    FrameCor_->setToolTip(QString::fromUtf8(kColourHint));
    for (QLineEdit* e : {ActionNome_, ActionNo_, FrameGrupo_, FrameImg_, FrameX_, FrameY_, FrameTempo_, FrameCor_})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { UpdateExitAIR(e); });
    connect(FrameEfeitos_, &QComboBox::currentTextChanged, this, [this] { UpdateExitAIR(FrameEfeitos_); });
    connect(FrameEfeitos_->lineEdit(), &QLineEdit::editingFinished, this, [this] { UpdateExitAIR(FrameEfeitos_); });

    transform_ = new FrameTransformFields(*this, 306);
    const int y = transform_->bottom() + 4;
    FrameLoop_ = checkBox("FrameLoop", "LoopStart - Iniciar loop neste frame.", QRect(8, y, 212, 19), this);
    fitCaption(FrameLoop_);
    connect(FrameLoop_, &QCheckBox::clicked, this, &AIRTab::FrameLoopClick);
    FrameClsn1_ = checkBox("FrameClsn1", "Clsn 1 Padrão", QRect(8, y + 22, 104, 19), this);
    FrameClsn2_ = checkBox("FrameClsn2", "Clsn 2 Padrão", QRect(112, y + 22, 105, 19), this);
    BitBtn26_ =
        pictureButton("BitBtn26", "Adicionar Clsn 1 (Ataque)", toolPlace(8, y + 46), boxIcon(Qt::red, false), this);
    BitBtn27_ =
        pictureButton("BitBtn27", "Adicionar Clsn 2 (Colisão)", toolPlace(37, y + 46), boxIcon(Qt::blue, false), this);
    DelCLSNBtn_ =
        pictureButton("DelCLSNBtn", "Apagar Clsn selecionado", toolPlace(66, y + 46), boxIcon(Qt::darkGray, true), this);
    FrameOnion_ = checkBox("FrameOnion", "Frames vizinhos (onion skin)", QRect(8, y + 78, 209, 19), this);
    FrameOnion_->setToolTip(QString::fromUtf8("Mostra o frame anterior e o próximo, claros, atrás do frame atual."));
    connect(FrameOnion_, &QCheckBox::toggled, this, &AIRTab::showOnionSkin);
}

QList<QAction*> AIRTab::publishedActions() {
    QList<QAction*> actions = files_->publishedActions("NovoAIR", "Abrir5Click", "Salvar5Click");
    actions << publishActions<AIRTab>(this, {
        {"LocalizarAction", &AIRTab::LocalizarAction},
        {"VerTextodaAoatual1Click", &AIRTab::VerTextodaAoatual1Click},
    });
    actions << ExibirOcultarCruzAIR1_ << boxes_->publishedActions() << player_->publishedActions();
    return actions;
}

void AIRTab::windowClosing() { player_->stopIfPlaying(); }

Document* AIRTab::editedDocument() { return &animation(); }

DocumentFiles* AIRTab::makeFiles() {
    DocumentFiles::Hooks hooks;
    hooks.opening = [this] { player_->stopIfPlaying(); };
    hooks.replacing = [this] { player_->stopIfPlaying(); };
    // "Novo" leaves the label as it stands.
    hooks.showFile = [this](const QString& fileName) {
        if (!fileName.isEmpty()) fileLabel_->setText(QFileInfo(fileName).fileName());
    };
    hooks.show = [this] { ShowAction(0); };
    hooks.front = [this] { workspace().showTab(WorkspaceTab::Animations); };
    return new DocumentFiles(animation(), *workspace().fileDialogs, *this, std::move(hooks),
                             DocumentFiles::Offer::SaveAfterRead);
}


void AIRTab::warnAt(int line) { showParseWarning(window(), line); }

int AIRTab::framePosition() const { return SelFrame_->value(); }

void AIRTab::setLoopStart(int minimum) {
    const QSignalBlocker quiet(SelFrame_);
    SelFrame_->setMinimum(minimum);
}

void AIRTab::setFrameMaximum(int maximum) {
    const QSignalBlocker quiet(SelFrame_);
    SelFrame_->setMaximum(maximum);
}

// The document hears where the tab stands, for the steps made from here.
void AIRTab::setCurrent(int action, int frame) {
    currentAction_ = action;
    currentFrame_ = frame;
    animation().setPlace({action, frame});
}

void AIRTab::ShowAction(std::uint16_t index) {
    const AnimationDocument& doc = animation();
    {
        const QSignalBlocker quiet(SelAction_->bar);
        if (index >= doc.actionCount()) {
            setCurrent(-1, -1);
            SelAction_->bar->setMaximum(0);
            setFrameMaximum(0);
            boxes_->DrawBoxes();
            showOnionSkin();
        } else {
            SelAction_->setCount(doc.actionCount());
            setCurrent(index, currentFrame_);
            SelAction_->bar->setValue(index);
            const TAIRAction& a = doc.action(index);
            ActionNome_->setText(text8::toQString(a.Name));
            ActionNo_->setText(QString::number(a.Number));
        }
    }
    if (currentAction_ >= 0) ShowFrame(0);
    SelAction_->showCounter();
}

bool AIRTab::ShowFrameAt(std::uint16_t index, int tick) {
    const AnimationDocument& doc = animation();
    tick_ = tick;
    if (currentAction_ < 0 || index >= doc.frameCount(currentAction_)) {
        setCurrent(currentAction_, -1);
        setFrameMaximum(0);
        // The boxes of a frame that is no longer current leave with it.
        boxes_->DrawBoxes();
        showOnionSkin();
        return false;
    }
    setFrameMaximum(doc.frameCount(currentAction_) - 1);
    Label48_->setText(QString::number(doc.frameCount(currentAction_)));
    setCurrent(currentAction_, index);
    {
        const QSignalBlocker quiet(SelFrame_);
        SelFrame_->setValue(index);
    }
    Label21_->setText(QString::number(SelFrame_->value()));
    const TAIRFrame& f = doc.frame(currentAction_, index);
    setText(FrameGrupo_, QString::number(f.Group));
    setText(FrameImg_, QString::number(f.Image));
    setText(FrameX_, QString::number(f.X));
    setText(FrameY_, QString::number(f.Y));
    setText(FrameTempo_, QString::number(f.Time));
    setText(FrameCor_, text8::toQString(f.Color));
    {
        const QSignalBlocker quiet(FrameEfeitos_);
        const QString flip = text8::toQString(f.Flip);
        if (FrameEfeitos_->currentText() != flip) FrameEfeitos_->setEditText(flip);
    }
    FrameLoop_->setChecked(f.LoopStart);
    FrameClsn1_->setChecked(f.Clsn1Default);
    FrameClsn2_->setChecked(f.Clsn2Default);
    transform_->show(f);

    DrawFlip(FrameEfeitos_->currentText());
    boxes_->DrawBoxes();
    showOnionSkin();
    return true;
}

// The current frame's sprite in the view (which makes it the current sprite),
// drawn as the frame says at the tick shown: mirrored by the flip given,
// scaled and turned about its axis, at the offset.
void AIRTab::DrawFlip(const QString& flip) {
    if (currentAction_ < 0 || currentFrame_ < 0) return;
    FrameDrawing d = DrawingAt(animation().action(currentAction_), currentFrame_, tick_, SelFrame_->minimum());
    d.flip = FrameFlipOf(text8::fromQString(flip));
    workspace().showFrame(animation().frame(currentAction_, currentFrame_), d);
}

void AIRTab::showPlace(int action, int frame) {
    player_->stopIfPlaying();
    ShowAction(std::uint16_t(action));
    if (currentAction_ >= 0 && frame != currentFrame_) ShowFrame(std::uint16_t(frame));
}

void AIRTab::showFrameAgain() {
    if (currentFrame_ >= 0) ShowFrame(std::uint16_t(currentFrame_));
}

void AIRTab::showOnionSkin() {
    SpriteView& view = workspace().view();
    if (!active_ || !FrameOnion_->isChecked() || currentFrame_ < 0) {
        view.setGhosts({});
        return;
    }
    view.setGhosts(OnionSkin(workspace().sprites().sff(), workspace().display().state(),
                             animation().action(currentAction_), currentFrame_, view.crossTopLeft()));
}

void AIRTab::UpdateExitAIR(QObject* sender) {
    if (auto* e = qobject_cast<QLineEdit*>(sender); e && e->text().isEmpty() && e != FrameCor_) e->setText("0");
    if (currentAction_ < 0) return;
    AnimationDocument& doc = animation();
    const int a = currentAction_;
    const std::string name = text8::fromQString(ActionNome_->text());
    // Stored in this order; a field that is not a whole number stops the
    // storing there, and the fields before it keep their new values.
    try {
        const std::int32_t number = wholeNumber(ActionNo_->text());
        doc.setActionHeader(a, name, number);
    } catch (const std::exception& e) {
        doc.setActionHeader(a, name, doc.action(a).Number);
        showError(window(), e);
        return;
    }
    if (currentFrame_ < 0) return;
    const int f = currentFrame_;
    auto v = AnimationDocument::valuesOf(doc.frame(a, f));
    try {
        v.group = wholeNumber(FrameGrupo_->text());
        v.image = wholeNumber(FrameImg_->text());
        v.x = std::int16_t(wholeNumber(FrameX_->text()));
        v.y = std::int16_t(wholeNumber(FrameY_->text()));
        v.time = wholeNumber(FrameTempo_->text());
    } catch (const std::exception& e) {
        doc.setFrameValues(a, f, v);
        showError(window(), e);
        return;
    }
    v.color = text8::fromQString(FrameCor_->text());
    v.flip = text8::fromQString(FrameEfeitos_->currentText());
    doc.setFrameValues(a, f, v);
    ShowFrame(std::uint16_t(framePosition()));
}

bool AIRTab::OpenAIR(const QString& fileName) { return files_->open(fileName); }

void AIRTab::SelActionChange() {
    player_->stopIfPlaying();
    ShowAction(std::uint16_t(SelAction_->position()));
}

void AIRTab::SelFrameChange() {
    ShowFrame(std::uint16_t(framePosition()));
    Label21_->setText(QString::number(framePosition()));
}

void AIRTab::BitBtn21Click() {
    player_->stopIfPlaying();
    AnimationDocument& doc = animation();
    if (doc.actionCount() > 0) {
        const int at = SelAction_->position() + 1;
        doc.insertAction(at);
        ShowAction(std::uint16_t(at));
    } else {
        doc.insertAction(0);
        ShowAction(0);
    }
}

void AIRTab::BitBtn22Click() {
    player_->stopIfPlaying();
    AnimationDocument& doc = animation();
    if (currentAction_ < 0 || doc.actionCount() <= 1) return;
    const int at = SelAction_->position();
    doc.removeAction(at);
    ShowAction(std::uint16_t(at - 1));
}

void AIRTab::BitBtn19Click() {
    player_->stopIfPlaying();
    AnimationDocument& doc = animation();
    if (currentAction_ < 0) return;
    if (doc.frameCount(currentAction_) > 0) {
        const int at = framePosition() + 1;
        doc.insertFrame(currentAction_, at);
        ShowFrame(std::uint16_t(at));
    } else {
        doc.insertFrame(currentAction_, 0);
        ShowFrame(0);
    }
}

void AIRTab::BitBtn20Click() {
    player_->stopIfPlaying();
    AnimationDocument& doc = animation();
    if (currentFrame_ < 0 || doc.frameCount(currentAction_) <= 1) return;
    const int at = framePosition();
    doc.removeFrame(currentAction_, at);
    ShowFrame(std::uint16_t(at - 1));
}

void AIRTab::FrameLoopClick() {
    if (currentFrame_ < 0) return;
    animation().setLoopStart(currentAction_, currentFrame_, FrameLoop_->isChecked());
}

void AIRTab::ExibirOcultarCruzAIR1Click() { workspace().view().setAirCrossVisible(ExibirOcultarCruzAIR1_->isChecked()); }

void AIRTab::LocalizarAction() {
    player_->stopIfPlaying();
    QInputDialog box(window());
    box.setObjectName("InputBox");
    box.setWindowTitle(Mensagens::tr("Localizar", "animations.findCaption"));
    box.setLabelText(Mensagens::tr("Digite o Nome ou o Nº do Begin Action.", "animations.findPrompt"));
    box.setTextValue({});
    if (services().execDialog(box) == QDialog::Accepted && !box.textValue().isEmpty()) {
        const int found = animation().air().FindAction(text8::fromQString(box.textValue()));
        const QSignalBlocker quiet(SelAction_->bar);
        SelAction_->setCount(animation().actionCount());
        SelAction_->bar->setValue(found);
    }
    SelActionChange();
}

void AIRTab::VerTextodaAoatual1Click() {
    player_->stopIfPlaying();
    AnimationDocument& doc = animation();
    const int p = SelAction_->position();
    if (p >= doc.actionCount()) return;
    if (!textDialog_) textDialog_ = new TTextAction(window());
    const auto lines = textDialog_->edit(doc.air().ActionText(p));
    if (!lines) return;
    if (doc.replaceActionWithText(p, *lines, [this](int line) { warnAt(line); }) == 0) return;
    {
        const QSignalBlocker quiet(SelAction_->bar);
        SelAction_->bar->setMaximum(doc.actionCount() - 1);
    }
    ShowAction(std::uint16_t(p));
}

void AIRTab::AIRTabShow() {
    active_ = true;
    ExibirOcultarCruzAIR1_->setChecked(true);
    workspace().view().showAirCross();
    boxes_->showKinds(true);
    boxes_->DrawBoxes();
    showFrameAgain();
}

void AIRTab::AIRTabHide() {
    // Playback shows frames only on this tab.
    player_->stopIfPlaying();
    active_ = false;
    SpriteView& view = workspace().view();
    ExibirOcultarCruzAIR1_->setChecked(false);
    view.hideAirCross();
    boxes_->showKinds(false);
    boxes_->DrawBoxes();
    view.setGhosts({});
    workspace().ShowSprite(workspace().display().currentSprite());
}

}  // namespace tessaron::app
