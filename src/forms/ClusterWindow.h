// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cluster/client/SpotWatch.h"
#include "forms/AppState.h"
#include "forms/desktop/SpotNotifier.h"
#include "forms/desktop/UserDialogs.h"
#include "forms/widgets/SpotTableModel.h"
#include "wsjtx/DecodeHighlighter.h"
#include "wsjtx/WsjtxSource.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

// "Na pasmach teraz": the spots of a DX cluster and the decodes of WSJT-X or JTDX that would
// add points to the log now open, a zone (15 points) or an entity (1 point) still empty on the
// station's band, in one table. The cluster and the UDP link are started apart; decodes that
// add points are marked in WSJT-X, and Enter on a decode answers it there. A spot whose slot
// gets filled (an import, the band list, the chase list) leaves the list at once; a spot worth
// a zone is announced on the desktop unless the user turned that off. The window is modeless:
// the list keeps running while the user works in the others.
class ClusterWindow : public QWidget {
    Q_OBJECT
public:
    enum class Order { Newest, Points };

    // `centreOn` is the window it first appears centred over (the main window).
    ClusterWindow(AppState& state, UserDialogs& dialogs, SpotNotifier& notifier,
                  QWidget* centreOn = nullptr);
    ~ClusterWindow() override;

    // Shows the window (centred over the main window the first time) and brings it to front.
    void showWindow();
    // "Połącz" / "Rozłącz".
    void ConnectButtonClick();
    // The log's table changed: spots whose slot is filled now drop out.
    void followTable();
    // Copies the call of the current row to the clipboard.
    void copyCurrentCall();
    // "Połącz z WSJT-X" / "Rozłącz z WSJT-X": starts or stops listening for the programs.
    void LinkButtonClick();
    // Enter or a double click: a decode is answered in its program (Reply), a cluster spot's
    // call is copied.
    void activateCurrentRow();
    WsjtxSource& wsjtx() { return m_wsjtx; }
    const DecodeHighlighter& highlighter() const { return m_highlighter; }

    using Row = SpotTableModel::Row;
    // The rows the filters and the order show, as the table shows them.
    const std::vector<Row>& shownRows() const { return m_model.rows(); }
    const ClusterClient& client() const { return m_watch.cluster(); }
    SpotWatch& watch() { return m_watch; }
    // Shows the list now instead of at the next refresh (spots are gathered for a moment so
    // that a burst does not redraw the table for each one).
    void refreshNow();

    QLineEdit* AddressEdit = nullptr;
    QLineEdit* CallEdit = nullptr;
    QPushButton* ConnectButton = nullptr;
    QCheckBox* NotifyBox = nullptr;
    QComboBox* OrderBox = nullptr;
    QComboBox* BandFilter = nullptr; // all, or one band
    QComboBox* KindFilter = nullptr; // all, zones, entities
    QTableView* SpotTable = nullptr; // shows model()
    const SpotTableModel& model() const { return m_model; }
    QLabel* CountLabel = nullptr;
    QLabel* StatusLabel = nullptr; // connected / reconnecting in N s / error
    QPushButton* CloseButton = nullptr;
    // The UDP link to WSJT-X and JTDX.
    QSpinBox* PortBox = nullptr;
    QLineEdit* GroupEdit = nullptr; // empty: 127.0.0.1 only
    QCheckBox* HighlightBox = nullptr;
    QPushButton* LinkButton = nullptr;
    QLabel* LinkStatusLabel = nullptr; // which program, which band, last datagram

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void showChoice();
    void rememberChoice();
    bool prepareWatch();
    void onJudged(const Sighting& sighting, const SpotValue& value, bool isNew);
    void announce(const Sighting& sighting, const SpotValue& value);
    void scheduleRefresh();
    void showStatus();
    void showLinkStatus();
    void stopLink();
    QLayout* createLinkPanel();
    bool passesFilters(const SpotValue& value) const;
    void sortByHeader(int column, Qt::SortOrder order);
    std::string currentIdentity() const;
    void makeCurrent(const std::string& identity);

    AppState& m_state;
    UserDialogs& m_dialogs;
    SpotNotifier& m_notifier;
    QWidget* m_centreOn;
    bool m_placed = false;
    SpotWatch m_watch;
    WsjtxSource m_wsjtx;
    DecodeHighlighter m_highlighter{m_wsjtx.listener(), m_watch};
    SpotTableModel m_model;
    QTimer m_refreshTimer;
    QElapsedTimer m_sinceNotification;
};
