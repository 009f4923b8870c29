// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FetchWindow.h"

#include "core/QuorvelError.h"
#include "core/RecordCount.h"
#include "forms/desktop/HelpTopic.h"
#include "forms/desktop/WindowPlacement.h"
#include "forms/widgets/ReadablePlaceholder.h"
#include "services/ConfirmationDownload.h"
#include "services/DownloadFiles.h"
#include "services/FetchSinceStore.h"
#include "services/PasswordStore.h"
#include "services/ServiceAnswer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Runs a dialog that downloads a user's confirmations from one of two services into a file and
// offers that file for import. FetchClick gathers the fields into a request and starts a
// ConfirmationDownload, whose signals come back to showProgress and downloadFinished. A successful
// download with entries is kept in m_pending and announced through downloadReady; importFinished
// later matches it by file name and moves the remembered day. setRunning locks the input fields
// for the whole transfer, so chosenService() still names the running service when the result
// arrives.
const QString kCaptionNotice = QStringLiteral("Komunikat");

QString dayText(QDate day) {
    return day.toString(Qt::ISODate);
}

// Sizes as Polish writes them: "56,00 KiB".
QString sizeText(qint64 bytes) {
    return QLocale(QLocale::Polish, QLocale::Poland).formattedDataSize(bytes);
}

} // namespace

FetchWindow::FetchWindow(AppState& state, UserDialogs& dialogs, QWidget* centreOn)
    : QDialog(centreOn, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
      m_state(state), m_dialogs(dialogs), m_centreOn(centreOn) {
    setWindowTitle(QStringLiteral("Pobierz potwierdzenia"));
    createControls();
    addHelpKey(this, m_state, m_dialogs, HelpTopic::kFetch);
    // Needs the widgets of createControls. It also calls showSavedState, but UserEdit is still
    // empty here, so no saved password is read while the window is being built.
    setRunning(false);
}

FetchWindow::~FetchWindow() = default;

void FetchWindow::createControls() {
    ServiceBox = new QComboBox(this);
    // The item data carries the enum value that chosenService() casts back. FetchClick also uses
    // that value as an index into the two-element serviceUrls, so it has to stay below 2.
    ServiceBox->addItem(serviceLabel(ConfirmationService::Lotw), int(ConfirmationService::Lotw));
    ServiceBox->addItem(serviceLabel(ConfirmationService::Eqsl), int(ConfirmationService::Eqsl));
    UserEdit = new QLineEdit(this);
    PasswordEdit = new QLineEdit(this);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    showPlaceholderReadably(*PasswordEdit);
    RememberBox = new QCheckBox(QStringLiteral("&Zapamiętaj hasło"), this);
    RememberBox->setToolTip(
        QStringLiteral("Hasło trafia tylko do magazynu haseł pulpitu, nigdy do pliku programu."));

    auto* since = new QGroupBox(QStringLiteral("Potwierdzenia otrzymane"), this);
    // The three radio buttons exclude each other because they share the parent `since`; the
    // separate row layout of SinceDay does not matter for that.
    SinceRemembered = new QRadioButton(since);
    SinceDay = new QRadioButton(QStringLiteral("od &dnia:"), since);
    DayEdit = new QDateEdit(QDate::currentDate().addMonths(-1), since);
    DayEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DayEdit->setCalendarPopup(true);
    SinceAll = new QRadioButton(QStringLiteral("&wszystkie"), since);
    SinceRemembered->setChecked(true);
    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(SinceDay);
    dayRow->addWidget(DayEdit);
    dayRow->addStretch();
    auto* sinceLayout = new QVBoxLayout(since);
    sinceLayout->addWidget(SinceRemembered);
    sinceLayout->addLayout(dayRow);
    sinceLayout->addWidget(SinceAll);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setFormat(QStringLiteral("%p%"));
    ProgressLabel = new QLabel(this);
    ProgressLabel->setWordWrap(true);
    FetchButton = new QPushButton(QStringLiteral("&Pobierz"), this);
    FetchButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("&Anuluj"), this);
    CloseButton = new QPushButton(QStringLiteral("Zam&knij"), this);
    // Without autoDefault these buttons do not become the default when they get the focus, so
    // Enter still presses FetchButton.
    for (QPushButton* button : {CancelButton, CloseButton})
        button->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Serwis:"), ServiceBox);
    fields->addRow(QStringLiteral("&Użytkownik:"), UserEdit);
    fields->addRow(QStringLiteral("&Hasło:"), PasswordEdit);
    fields->addRow(QString(), RememberBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FetchButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(since);
    layout->addWidget(ProgressBar);
    layout->addWidget(ProgressLabel);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // Connected only after the items were added and every widget exists: adding the first item
    // changes the current index, which would otherwise run showUser on controls not yet created.
    connect(ServiceBox, &QComboBox::currentIndexChanged, this, [this] {
        clearOtherServicesFailure();
        showUser();
    });
    // editingFinished comes when Enter is pressed or the focus leaves, not at each key, so the
    // saved password is not looked up for half-typed names.
    connect(UserEdit, &QLineEdit::editingFinished, this, &FetchWindow::showSavedState);
    // Picking a date chooses "od dnia" by itself. The starting date was set before this
    // connection, so SinceRemembered stays the initial choice.
    connect(DayEdit, &QDateEdit::dateChanged, this, [this] { SinceDay->setChecked(true); });
    connect(FetchButton, &QPushButton::clicked, this, &FetchWindow::FetchClick);
    connect(CancelButton, &QPushButton::clicked, this, &FetchWindow::CancelClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
}

ConfirmationService FetchWindow::chosenService() const {
    return ConfirmationService(ServiceBox->currentData().toInt());
}

void FetchWindow::showModal() {
    ProgressBar->hide();
    ProgressLabel->clear();
    showUser();
    adjustSize();
    (UserEdit->text().isEmpty() ? UserEdit : PasswordEdit)->setFocus();
    // Centred after showUser and adjustSize, because the position depends on the final size.
    centreWindow(*this, m_centreOn);
    exec();
}

// When no user is remembered for the service, the name already in the box stays. setText does not
// emit editingFinished, so showSavedState is called explicitly.
void FetchWindow::showUser() {
    const QString user = readLastFetchUser(m_state.paths, chosenService());
    if (!user.isEmpty())
        UserEdit->setText(user);
    showSavedState();
}

// The secret store is asked only here, when the window is shown or the user is changed, never
// at the program's start.
void FetchWindow::showSavedState() {
    const ConfirmationService service = chosenService();
    const QString user = UserEdit->text().trimmed();
    const std::optional<QDate> remembered =
        user.isEmpty() ? std::nullopt : readFetchSince(m_state.paths, service, user);
    SinceRemembered->setText(
        remembered ? QStringLiteral("od zapa&miętanej daty (%1)").arg(dayText(*remembered))
                   : QStringLiteral("od zapa&miętanej daty (brak: wszystkie)"));
    const SavedPassword saved = user.isEmpty() ? SavedPassword{} : readSavedPassword(service, user);
    // The status gives three cases: Found ticks the box, StoreUnavailable disables it, and
    // otherwise it is enabled and unticked. The box is set from the store on each call, which
    // overwrites a tick the user made before.
    m_passwordSaved = saved.status == SavedPassword::Status::Found;
    const bool storeAvailable = saved.status != SavedPassword::Status::StoreUnavailable;
    RememberBox->setEnabled(storeAvailable);
    RememberBox->setChecked(m_passwordSaved);
    PasswordEdit->setPlaceholderText(
        m_passwordSaved  ? QStringLiteral("zapisane w magazynie haseł")
        : storeAvailable ? QString()
                         : QStringLiteral("brak magazynu haseł: podaj za każdym razem"));
}

std::optional<QDate> FetchWindow::chosenSince() const {
    const FetchSinceChoice choice = SinceAll->isChecked()   ? FetchSinceChoice::All
                                    : SinceDay->isChecked() ? FetchSinceChoice::Day
                                                            : FetchSinceChoice::Remembered;
    return fetchSinceDay(m_state.paths, chosenService(), UserEdit->text().trimmed(), choice,
                         DayEdit->date());
}

// A typed password wins over the saved one. The window keeps only the m_passwordSaved flag, so the
// saved password is read again here, and one that has vanished meanwhile ends in the message. An
// empty result means the user has already been told, so the caller just returns.
QString FetchWindow::passwordToUse() {
    if (!PasswordEdit->text().isEmpty())
        return PasswordEdit->text();
    if (m_passwordSaved) {
        const SavedPassword saved = readSavedPassword(chosenService(), UserEdit->text().trimmed());
        if (saved.status == SavedPassword::Status::Found && !saved.password.isEmpty())
            return saved.password;
    }
    showFailure(QStringLiteral("Podaj hasło."), PasswordEdit);
    return {};
}

// Besides the text it records which service failed, so that clearOtherServicesFailure can tell
// later whether the line still applies. With a null field the focus stays where it is; a line edit
// gets its text selected for retyping.
void FetchWindow::showFailure(const QString& text, QWidget* field) {
    ProgressLabel->setText(text);
    m_failureOf = chosenService();
    m_dialogs.showError(text);
    if (field != nullptr) {
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
}

// A LoTW failure disappears once eQSL is chosen, while a success text stays, because m_failureOf
// is empty then.
void FetchWindow::clearOtherServicesFailure() {
    if (m_failureOf && *m_failureOf != chosenService()) {
        ProgressLabel->clear();
        m_failureOf.reset();
    }
}

void FetchWindow::FetchClick() {
    const QString user = UserEdit->text().trimmed();
    if (user.isEmpty()) {
        showFailure(QStringLiteral("Podaj nazwę użytkownika."), UserEdit);
        return;
    }
    QString password = passwordToUse();
    if (password.isEmpty())
        return;
    const ConfirmationService service = chosenService();
    // Read before setRunning(true), which disables RememberBox and would make this false every
    // time.
    m_rememberAsked = RememberBox->isEnabled() && RememberBox->isChecked();
    // Kept for the secret store only when the user asked for that, and only until the login
    // has been accepted.
    m_typedPassword = m_rememberAsked ? PasswordEdit->text() : QString();
    // Cleared only after both copies were taken: the one for the request and, if asked for, the
    // one for the store. When the saved password is used, m_typedPassword is empty and nothing is
    // stored again.
    PasswordEdit->clear();

    FetchRequest request;
    request.service = service;
    request.user = user;
    request.password = std::move(password);
    request.since = chosenSince();
    request.serviceUrl = serviceUrls[size_t(service)];
    request.caFile = caFile;
    request.targetFile =
        downloadFileName(m_state.paths, service, user, QDateTime::currentDateTime());
    request.idleTimeout = idleTimeout;
    m_runningUser = user;
    // From here on, importing an earlier download no longer moves the remembered day.
    m_pending.reset();
    m_failureOf.reset();

    // The previous download is deleted here and not in downloadFinished, which runs from that
    // object's own signal. On the first fetch the pointer is null and the delete does nothing.
    delete m_download;
    m_download = new ConfirmationDownload(this);
    connect(m_download, &ConfirmationDownload::progress, this, &FetchWindow::showProgress);
    connect(m_download, &ConfirmationDownload::finished, this, &FetchWindow::downloadFinished);
    setRunning(true);
    // A total of -1 means an unknown size, so the bar starts in its busy form.
    showProgress(0, -1, 0);
    try {
        m_download->start(std::move(request));
    } catch (const QuorvelError& error) {
        setRunning(false);
        m_typedPassword.clear();
        showFailure(error.userText(), nullptr);
    }
}

// Also called by closeEvent and reject. m_download stays set after a transfer ends, so cancel()
// can reach a download that has already finished.
void FetchWindow::CancelClick() {
    if (m_download)
        m_download->cancel();
}

void FetchWindow::setRunning(bool running) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             ServiceBox, UserEdit, PasswordEdit, RememberBox, SinceRemembered, SinceDay, DayEdit,
             SinceAll, FetchButton, CloseButton})
        control->setEnabled(!running);
    // Has to follow the loop: the loop enables RememberBox, and showSavedState disables it again
    // when there is no password store.
    if (!running && RememberBox)
        showSavedState();
    CancelButton->setEnabled(running);
    ProgressBar->setVisible(running);
    // A range of 0 to 0 makes Qt draw a busy bar; 0 to 1 stops that animation when idle.
    ProgressBar->setRange(0, running ? 0 : 1);
    ProgressBar->setTextVisible(false);
}

// A percentage when the server said how large the answer is; otherwise the bar only shows that
// the download runs.
void FetchWindow::showProgress(qint64 bytes, qint64 totalBytes, long long records) {
    if (totalBytes > 0) {
        ProgressBar->setRange(0, 100);
        // Multiplying first keeps the integer division from giving 0: 50 of 200 bytes is 5000 /
        // 200 = 25. If more arrives than was announced, say 250 of 200, the result 125 is capped
        // at 100.
        ProgressBar->setValue(int(std::min<qint64>(100, bytes * 100 / totalBytes)));
        ProgressBar->setTextVisible(true);
    } else {
        ProgressBar->setRange(0, 0);
        ProgressBar->setTextVisible(false);
    }
    ProgressLabel->setText(
        QStringLiteral("Pobrano %1, %2.").arg(sizeText(bytes), recordCountText(records)));
}

void FetchWindow::downloadFinished() {
    const std::optional<FetchOutcome> outcome = m_download->outcome();
    const ConfirmationService service = chosenService();
    if (!outcome) {
        m_typedPassword.clear();
        // The controls are enabled before showFailure runs, since a disabled PasswordEdit could
        // not take the focus.
        setRunning(false);
        // Cancel is the user's own choice: said in the status line, not as an error.
        if (m_download->wasCancelled()) {
            ProgressLabel->setText(m_download->failure());
            return;
        }
        // Relies on error() being set whenever there is neither an outcome nor a cancellation.
        const QuorvelError& error = *m_download->error();
        showFailure(error.userText(), error.kind() == QuorvelError::Kind::Format
                                          ? failedField(error.userText())
                                          : nullptr);
        return;
    }
    // The service accepted the login: now it may be kept, or forgotten when no longer wanted.
    keepOrForgetPassword(m_typedPassword);
    m_typedPassword.clear();
    (void)writeLastFetchUser(m_state.paths, service, m_runningUser);
    // Follows keepOrForgetPassword, so that showSavedState reads the store as it is after the
    // change.
    setRunning(false);
    // With no entries m_pending stays empty and downloadReady is not emitted, so the remembered
    // day does not move.
    if (outcome->noEntries) {
        const QString text = QStringLiteral("%1 nie ma nowych potwierdzeń dla %2.")
                                 .arg(serviceLabel(service), m_runningUser);
        ProgressLabel->setText(text);
        m_dialogs.showMessage(UserDialogs::Icon::Information, kCaptionNotice, text);
        return;
    }
    ProgressLabel->setText(
        QStringLiteral("Pobrano %1 do pliku %2.")
            .arg(recordCountText(outcome->records), QDir::toNativeSeparators(outcome->file)));
    // Stored before the signal, because a directly connected slot may import the file and call
    // importFinished before emit returns.
    m_pending = FetchedImport(service, m_runningUser, *outcome);
    emit downloadReady(*m_pending);
}

// A refused login names the user name and the password: the password is what is typed again.
QWidget* FetchWindow::failedField(const QString& failure) const {
    // Matches the whole message text, so the error's wording must equal loginRefusedText() for the
    // focus to move to the password.
    return failure == loginRefusedText(chosenService()) ? PasswordEdit : nullptr;
}

// Saves only a newly typed password; an unticked box removes one that was known to be saved. A
// store failure is shown as a warning and does not stop the downloaded file from being offered.
void FetchWindow::keepOrForgetPassword(const QString& password) {
    try {
        if (m_rememberAsked && !password.isEmpty())
            savePassword(chosenService(), m_runningUser, password);
        else if (!m_rememberAsked && m_passwordSaved)
            forgetSavedPassword(chosenService(), m_runningUser);
    } catch (const QuorvelError& error) {
        m_dialogs.showMessage(UserDialogs::Icon::Warning, QStringLiteral("Ostrzeżenie"),
                              error.userText());
    }
}

void FetchWindow::importFinished(const QString& fileName) {
    // Imports of other files, and a repeated import of the same one, end here.
    if (!m_pending || m_pending->outcome().file != fileName)
        return;
    // Copied so that m_pending can be emptied first; it is then used up even if importSucceeded
    // throws.
    const FetchedImport done = *m_pending;
    m_pending.reset();
    try {
        if (const std::optional<QDate> next = done.importSucceeded(m_state.paths))
            ProgressLabel->setText(
                QStringLiteral("Zaimportowano; następne pobranie od %1.").arg(dayText(*next)));
    } catch (const QuorvelError& error) {
        m_dialogs.showError(error.userText());
    }
    // Puts the new remembered day into the label of the first radio button.
    showSavedState();
}

void FetchWindow::closeEvent(QCloseEvent* event) {
    // QDialog::closeEvent calls reject() on a visible dialog, so cancel() may be called twice for
    // one closing.
    CancelClick();
    QDialog::closeEvent(event);
}

// Esc stops a running download before the window goes.
void FetchWindow::reject() {
    CancelClick();
    QDialog::reject();
}
