// The editor as a whole: creation, size, the caller modes on activation and
// close, the OK path and the keys.
#include "TProfil.h"

#include "CellGrid.h"
#include "EventGuard.h"
#include "HelpPage.h"
#include "ImageView.h"
#include "LanguageTexts.h"
#include "NumberHelpers.h"
#include "NumberParse.h"
#include "ProfileEditorLauncher.h"
#include "TDEingabe.h"
#include "TGauge.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

const QString TProfil::BoxSizeMessage =
    QStringLiteral("B max and H max are whole numbers of at least 1.");

namespace {

// What a prompt of the guard answers with: the host's plain message.
class HostPrompt : public Prompt
{
public:
    explicit HostPrompt(ProfileHost &host) : host_(host) {}
    PromptResult ask(const QString &text, const QString &caption, PromptButtons) override
    {
        host_.ShowMessage(text, caption);
        return PromptResult::Ok;
    }

private:
    ProfileHost &host_;
};

} // namespace

TProfil::TProfil(ProfileExchange &exchange, QWidget *parent)
    : QDialog(parent), exchange_(exchange), document_(exchange)
{
    FormCreate();
    dialogsHost_ = std::make_unique<ProfileDialogsHost>(*this);
    SetHost(nullptr);
    Connect();
    SetUiLanguage(uiLanguage_);
    ShowBoxSize();
    cb_1Change(false);
}

TProfil::~TProfil() = default;

void TProfil::SetHost(ProfileHost *host)
{
    host_ = host ? host : dialogsHost_.get();
    document_.SetHost(host_);
}

void TProfil::SetMainFormSize(int width, int height)
{
    mainFormWidth_ = width;
    mainFormHeight_ = height;
}

QString TProfil::ProfileFolderOf(const QString &programFolder)
{
    QString base = programFolder;
    while (base.endsWith(u'/') && base.size() > 1)
        base.chop(1);
    return base + QStringLiteral("/T_Profile");
}

void TProfil::SetProgramFolder(const QString &folder)
{
    document_.ProfileFolder = ProfileFolderOf(folder);
}

void TProfil::SetUiLanguage(int language)
{
    SetMessageLanguage(language);
    // Set once, not switched with the other captions.
    switch (language) {
    case LanguageEnglish:
        L_G->setText(QStringLiteral("Do not interrupt "));
        break;
    case LanguageRussian:
        L_G->setText(QStringLiteral("Не прерывать"));
        break;
    default:
        L_G->setText(QStringLiteral("Nicht unterbrechen"));
        break;
    }
}

void TProfil::SetMessageLanguage(int language)
{
    uiLanguage_ = language;
    document_.UiLanguage = language;
}

void TProfil::SetNumberLocale(const NumberLocale &locale)
{
    document_.Locale = locale;
}

void TProfil::SetSeparators(const EntrySeparators &separators)
{
    separators_ = separators;
    ApplyEntrySeparators(*this, separators);
}

void TProfil::Guarded(const std::function<void()> &work)
{
    HostPrompt prompt(*host_);
    RunGuarded(prompt, work);
}

void TProfil::Message(const QString &text, const QString &caption)
{
    host_->ShowMessage(text, caption);
}

QString TProfil::MessageText(TextId message) const
{
    return document_.MessageText(message);
}

// --- show, size, activation ---

void TProfil::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    handedText_ = exchange_.ProfileText;
    FormShow();
    // Activation belongs to the showing, not to the window becoming active
    // again after each message box or file dialog.
    activationPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!activationPending_ || !isVisible()) return;
            activationPending_ = false;
            Guarded([this] { FormActivate(); });
        },
        Qt::QueuedConnection);
}

void TProfil::hideEvent(QHideEvent *event)
{
    activationPending_ = false;
    QDialog::hideEvent(event);
}

void TProfil::FormShow()
{
    profileLoading_ = true;
    const int width = mainFormWidth_ - 200;
    const int height = mainFormHeight_ - 30;
    resize(width, height);
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : width;
    move(static_cast<int>(std::nearbyint((screenWidth - width) / 2.0)), 10);
}

void TProfil::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Guarded([this] { FormResize(); });
}

void TProfil::FormResize()
{
    Realign();
    UpdateScale();
    raster_.RasterOrigin = imageOrigin_;
    ClearImage();
    if (!profileLoading_ && document_.Profile.FragmentCount() > 0) sb_ZClick();
    AAA->move(Im->width() - AAA->width(), 2);
    ppG->move(p0->width() - ppG->width() - 20, 20);
}

void TProfil::UpdateScale()
{
    const double bMax = TextToInteger(document_.Profile.BMax);
    const double hMax = TextToInteger(document_.Profile.HMax);
    const double sx = (Im->width() - 30) / bMax;
    const double sy = (Im->height() - 30) / hMax;
    // An image too small to draw in still gets a scale that divides.
    pixelsPerUnit_ = std::max(sy < sx ? sy : sx, 1e-3);
    imageOrigin_ =
        OriginAtPixel(static_cast<int>(std::nearbyint(Im->width() * 0.5)),
                      static_cast<int>(std::nearbyint(Im->height() * 0.5)), pixelsPerUnit_);
    L12->setText(FormatNumberField(QStringLiteral("0.0"), 0, pixelsPerUnit_, document_.Locale) +
                 QStringLiteral(" pixels pro"));
}

void TProfil::EmptyEditor()
{
    document_.ClearProfile();
    BuildFragmentList();
    ShowFragmentPoints(-1);
    ClearImage();
    DisableProfileCommands();
}

void TProfil::DisableProfileCommands()
{
    p_AUL->hide();
    sb_S->setEnabled(false);
    gb_Fr->setEnabled(false);
    sb_N->setEnabled(false);
    sb_D->setEnabled(false);
    sb_Z->setEnabled(false);
    B_1->setEnabled(false);
    p_KA->hide();
    p_KL->hide();
}

void TProfil::EnterFirstFragment()
{
    if (document_.Profile.FragmentCount() == 0) return;
    profileLoading_ = true;
    if (document_.ThinWalledMode || document_.Profile.FragmentCount() == 1) {
        // Entering the fragment's cell shows its points. Built before as
        // well, the table would stand twice until the event loop takes the
        // first copy away; only the points of the profile before go first.
        ShowFragmentPoints(-1);
        FocusCell(FragmentEdit(0));
    } else {
        pvEnter(0);
        CommitFragmentEdit(0);
        sb_ZClick();
    }
    profileLoading_ = false;
}

void TProfil::FormActivate()
{
    okConfirmed_ = false;
    listsBuilt_ = false;
    sb_OK->hide();
    sb_N->hide();
    sb_D->hide();
    closeResult_ = 2;

    if (exchange_.ProfileCallerMode != ProfileCaller::SectionDialog) {
        setWindowTitle(QStringLiteral("Profil"));
        if (exchange_.ProfileFileToOpen.isEmpty() ||
            !document_.OpenProfileFile(exchange_.ProfileFileToOpen)) {
            EmptyEditor();
            AAA->setFocus();
            return;
        }
        ShowOpenedProfile();
        EnterFirstFragment();
        document_.ProfileModified = false;
        listsBuilt_ = true;
        return;
    }

    sb_OK->show();
    const std::optional<QStringList> &text = exchange_.ProfileText;
    if (text && text->size() >= 3) {
        // The section's own profile, unless the tables hold it already.
        if (!document_.HoldsProfileOf(*text) || document_.ProfileModified) {
            if (const auto problem = document_.LoadProfileFromList(*text)) {
                Message(
                    ProfileTextProblemMessage(QStringLiteral("ProfileText"), *problem, uiLanguage_),
                    MessageText(TextId::SectionCalculationCaption));
                document_.ProfileModified = false;
                sb_ProfilClick();
                AAA->setFocus();
                return;
            }
        }
        document_.ProfileModified = false;
        ShowOpenedProfile();
        listsBuilt_ = true;
        pvEnter(0);
        bvEnter(0);
    } else {
        // Changes left from an unconfirmed editing belong to no section.
        document_.ProfileModified = false;
        sb_ProfilClick();
    }
    AAA->setFocus();
}

// --- close and OK ---

void TProfil::closeEvent(QCloseEvent *event)
{
    // The raster lets events through after each column; closing waits for it.
    if (rasterRunning_ || closing_) {
        event->ignore();
        return;
    }
    bool close = false;
    Guarded([&] { close = FormClose(); });
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
    closing_ = true;
    done(closeResult_);
    closing_ = false;
}

void TProfil::reject()
{
    close();
}

void TProfil::done(int result)
{
    // The cross-section dialog reads the profile text together with the
    // values: a text written on the way to an OK that did not come (a
    // confirmation that failed, an opened file, a kept change) goes back to
    // the one handed in.
    if (exchange_.ProfileCallerMode == ProfileCaller::SectionDialog && result != ProfileAccepted)
        exchange_.ProfileText = handedText_;
    QDialog::done(result);
}

bool TProfil::FormClose()
{
    // Return leaves a number in its cell with the focus: closing takes it as
    // leaving the cell would, and a cell the table refuses keeps the editor open.
    if (!TakeFocusedPointCell()) return false;
    switch (exchange_.ProfileCallerMode) {
    case ProfileCaller::Alone:
        if (!document_.SaveIfModified()) return false;
        closeResult_ = 2;
        return true;
    case ProfileCaller::MainWindow:
        if (!document_.SaveIfModified()) return false;
        EmptyEditor();
        document_.ProfileFileName.clear();
        exchange_.ProfileFileToOpen.clear();
        if (exchange_.ProfileText) exchange_.ProfileText->clear();
        closeResult_ = 2;
        return true;
    case ProfileCaller::SectionDialog:
        closeResult_ = okConfirmed_ ? 1 : 7;
        return true;
    }
    return true;
}

void TProfil::Close(int modalResult)
{
    closeResult_ = modalResult;
    closing_ = true;
    done(modalResult);
    closing_ = false;
}

bool TProfil::ProfileTextHoldsTables() const
{
    const std::optional<QStringList> &text = exchange_.ProfileText;
    return text && document_.HoldsProfileOf(*text);
}

void TProfil::sb_OKClick()
{
    if (rasterRunning_) return;
    okConfirmed_ = false;
    const SaveAnswer answer = document_.AskToKeepChanges();
    if (answer == SaveAnswer::Stopped || answer == SaveAnswer::Cancelled) return;
    // Declined changes are not handed back, nor values computed from them.
    if (answer == SaveAnswer::Dropped || document_.Profile.FragmentCount() == 0) {
        Close(7);
        return;
    }
    // OK hands back the profile shown, whichever way it got there.
    if (!ProfileTextHoldsTables()) document_.SaveProfileText(false, QStringLiteral("ProfileText"));
    if (!ConfirmOk()) return;
    okConfirmed_ = true;
    Close(1);
}

bool TProfil::ConfirmOk()
{
    if (document_.ThinWalledMode) {
        // The values of the profile as it stands.
        SkipNextRedraw = false;
        sb_ZClick();
        if (exchange_.SectionResult.Valid) return true;
        Message(MessageText(TextId::ProfileNotCalculatedMessage),
                MessageText(TextId::SectionCalculationCaption));
        return false;
    }
    if (exchange_.SectionResult.Valid && rasterOfAll_) return true;
    Message(MessageText(TextId::ProfileNotCalculatedMessage),
            MessageText(TextId::SectionCalculationCaption));
    cb_Z->setChecked(true);
    sb_BClick();
    return exchange_.SectionResult.Valid && rasterOfAll_;
}

// --- keys ---

void TProfil::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        if (desktop_) OpenHelpPage(uiLanguage_, *desktop_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TProfil::e1KeyDown(QObject *sender, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return;
    if (sender == e1) e2->setFocus();
    if (sender == e2) e1->setFocus();
}

bool TProfil::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == e1 || watched == e2) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            e1KeyDown(watched, key);
            // Enter moves between the two and never presses a button.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
        }
        if (event->type() == QEvent::FocusOut) Guarded([this] { e1Exit(); });
    }
    if (event->type() == QEvent::FocusIn) {
        for (QCheckBox *box : {w11, w21, w31, w41, w51})
            if (watched == box) w5Enter();
    }
    return QDialog::eventFilter(watched, event);
}
