// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/widgets/ScoreView.h"

#include "bandlist/BandListTitle.h"
#include "core/Cp1250.h"
#include "core/ScoreTexts.h"
#include "forms/LogDocument.h"
#include "forms/widgets/MainWindowFont.h"
#include "forms/widgets/ReadableColor.h"
#include "forms/widgets/TextGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Shows the contest score in a grid of bands with a totals row below it, and asks for a band list
// when a score cell is chosen. A table change or a click on a filter button leads to
// przeliczanie_danych, which computes the score for the checked filter and rewrites the numbers. A
// chosen cell travels from the grid's selection through m_selectedBand and m_selectedColumn to
// requestBandList, which emits the signal. Since those two fields are shared by the selection,
// mouse and key handlers, the order in which these run matters.
constexpr QSize kCellSize(84, 24); // at the design's 8 pt
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

// The grid's cells grow with the text so that no number is cut.
QSize cellSize() {
    // The scale is at least 1, as desktopPoints does not go below the design size. At 12 pt it is
    // 1.5, and a cell measures 126 by 36.
    const qreal scale = MainWindowFont::desktopPoints() / MainWindowFont::kDesignPoints;
    return {qRound(kCellSize.width() * scale), qRound(kCellSize.height() * scale)};
}

} // namespace

// createLayout places what the two steps before it made, so it must follow them. The score cells
// get headings here but no numbers; those come with the first run of przeliczanie_danych. The
// document is held by reference and must outlive the view.
ScoreView::ScoreView(const LogDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    createGrids();
    createFilter();
    createLayout();
    showHeadings();
    connect(&m_document, &LogDocument::tableChanged, this, &ScoreView::przeliczanie_danych);
}

// The widgets are made without a parent. They get one when createLayout puts them into this view's
// layout.
void ScoreView::createGrids() {
    StringGrid1 = new TextGrid(6, 5, 1, 1, cellSize());
    StringGrid2 = new TextGrid(1, 5, 0, 1, cellSize());
    StringGrid2->setEnabled(false);
    QFont totalsFont = font();
    totalsFont.setBold(true);
    StringGrid2->setFont(totalsFont);
    for (int column = 0; column < 5; ++column) {
        QTableWidgetItem* cell = StringGrid2->item(0, column);
        const QColor background = palette().color(QPalette::Midlight);
        cell->setForeground(readableOn(kMaroon, background));
        cell->setBackground(background);
    }

    Label1 = new QLabel(QStringLiteral("Zweryfikowane punkty:"));
    Label2 = new QLabel(QStringLiteral(" "));
    QFont pointsFont = MainWindowFont::at(10);
    pointsFont.setBold(true);
    Label2->setFont(pointsFont);
    QPalette pointsPalette = Label2->palette();
    pointsPalette.setColor(QPalette::WindowText,
                           readableOn(Qt::blue, pointsPalette.color(QPalette::Window)));
    Label2->setPalette(pointsPalette);
    Label2->setMinimumWidth(60);

    connect(StringGrid1, &QTableWidget::itemSelectionChanged, this,
            &ScoreView::StringGrid1SelectCell);
    connect(StringGrid1, &TextGrid::mouseMoved, this, &ScoreView::StringGrid1MouseMove);
    connect(StringGrid1, &TextGrid::mousePressed, this, &ScoreView::StringGrid1MouseDown);
    connect(StringGrid1, &TextGrid::cellActivatedByKey, this, &ScoreView::StringGrid1KeyActivate);
    // Clearing an existing selection raises this signal once more, but then nothing is left to
    // clear, so the chain ends.
    connect(StringGrid2, &QTableWidget::itemSelectionChanged, StringGrid2,
            &QTableWidget::clearSelection);
}

void ScoreView::createFilter() {
    GroupBox1 = new QGroupBox(QStringLiteral("Zestawienie"));
    RadioButton1 = new QRadioButton(QStringLiteral("Wszystkie łączności"));
    RadioButton2 = new QRadioButton(QStringLiteral("Łączności niezweryfikowane"));
    RadioButton3 = new QRadioButton(QStringLiteral("Łączności zweryfikowane"));
    auto* radios = new QVBoxLayout(GroupBox1);
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3}) {
        radios->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, &ScoreView::RadioButtonClick);
        // Room for the bold caption from the start, so moving it shifts nothing.
        QFont bold = radio->font();
        bold.setBold(true);
        radio->setFont(bold);
        radio->setMinimumSize(radio->sizeHint());
    }
    RadioButton1->setChecked(true);
    // setChecked does not emit clicked, so RadioButtonClick has not run and the captions are
    // styled by hand here.
    showCheckedFilter();
}

void ScoreView::createLayout() {
    auto* points = new QHBoxLayout;
    points->addWidget(Label1);
    points->addWidget(Label2);
    points->addStretch();

    m_right = new QVBoxLayout;
    m_right->addLayout(points);
    // The stretch takes the spare height, so whatever addFootnote appends later sits at the bottom
    // of the column.
    m_right->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addWidget(GroupBox1);
    lower->addSpacing(12);
    lower->addLayout(m_right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 2);
    layout->setSpacing(4);
    layout->addWidget(StringGrid1, 0, Qt::AlignHCenter);
    layout->addWidget(StringGrid2, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addLayout(lower);
}

void ScoreView::addFootnote(QWidget* footnote) {
    m_right->addWidget(footnote);
}

void ScoreView::showHeadings() {
    for (int column = 0; column < 5; ++column)
        StringGrid1->setCellText(0, column, QString::fromLatin1(kScoreGridHeadings[column]));
    // A band's number is also its row in the grid, where row 0 holds the headings. The arrays
    // start at 0, hence band - 1.
    for (const Band band : kAllBands)
        StringGrid1->setCellText(band, 0, QString::fromLatin1(kScoreGridBandLabels[band - 1]));
    StringGrid2->setCellText(0, 0, QString::fromLatin1(kTotalsHeading));
}

// This text stands until the next run of przeliczanie_danych overwrites it.
void ScoreView::showInitialVerifiedPoints() {
    Label2->setText(QString::fromLatin1(kInitialVerifiedPointsText));
}

void ScoreView::przeliczanie_danych() {
    const ScoreTexts texts = formatScore(computeScore(m_document.table(), checkedScoreFilter()));
    for (const Band band : kAllBands)
        for (int column = 1; column <= 4; ++column)
            StringGrid1->setCellText(band, column, toUnicode(texts.grid[band - 1][column - 1]));
    for (int column = 1; column <= 4; ++column)
        StringGrid2->setCellText(0, column, toUnicode(texts.totals[column - 1]));
    Label2->setText(toUnicode(texts.verifiedPoints));
    // Clearing runs StringGrid1SelectCell with nothing selected, and that leaves the remembered
    // band and column as they are.
    StringGrid1->clearSelection();
}

QRadioButton* ScoreView::radioButton(ScoreFilter filter) const {
    switch (filter) {
    case ScoreFilter::Unverified:
        return RadioButton2;
    case ScoreFilter::Verified:
        return RadioButton3;
    case ScoreFilter::All:
        break;
    }
    return RadioButton1;
}

ScoreFilter ScoreView::checkedScoreFilter() const {
    if (RadioButton2->isChecked())
        return ScoreFilter::Unverified;
    if (RadioButton3->isChecked())
        return ScoreFilter::Verified;
    return ScoreFilter::All;
}

// For callers that change the filter from code. setChecked emits no clicked signal, so the handler
// is called directly, and a filter already in force costs no new computation.
void ScoreView::selectScoreFilter(ScoreFilter filter) {
    QRadioButton* radio = radioButton(filter);
    if (radio->isChecked())
        return;
    radio->setChecked(true);
    RadioButtonClick();
}

void ScoreView::RadioButtonClick() {
    przeliczanie_danych();
    showCheckedFilter();
    StringGrid1->clearSelection();
}

void ScoreView::showCheckedFilter() {
    for (QRadioButton* radio : {RadioButton1, RadioButton2, RadioButton3}) {
        // Each button starts again from the view's own font and palette, so the one that lost the
        // check also loses its bold type and purple colour.
        QFont radioFont = font();
        radioFont.setBold(radio->isChecked());
        radio->setFont(radioFont);
        QPalette radioPalette = palette();
        if (radio->isChecked())
            radioPalette.setColor(QPalette::WindowText,
                                  readableOn(kPurple, radioPalette.color(QPalette::Window)));
        radio->setPalette(radioPalette);
    }
}

void ScoreView::StringGrid1SelectCell() {
    const QList<QTableWidgetItem*> selected = StringGrid1->selectedItems();
    // An emptied selection ends here too, so the last chosen cell stays remembered until a mouse
    // move or another choice replaces it.
    if (selected.size() != 1)
        return;
    m_selectedColumn = selected.front()->column();
    m_selectedBand = selected.front()->row();
}

// Each move over the grid forgets the remembered cell, then picks the cursor for the spot under
// the mouse.
void ScoreView::StringGrid1MouseMove(QPoint position) {
    m_selectedBand = 0;
    m_selectedColumn = 0;
    // The hand shows inside the cells of the columns that open a band list, not on their
    // grid lines and not over the heading row.
    const int x = position.x();
    const int column = StringGrid1->columnAt(x);
    const int left = StringGrid1->columnViewportPosition(column);
    // Both comparisons are strict to leave out the edges: a column starting at 84 and 84 wide
    // counts from 85 to 167. Outside the columns columnAt gives -1, which the first test stops
    // before the column is looked up.
    const bool insideCell = column >= 0 && x > left && x < left + StringGrid1->columnWidth(column);
    const bool listColumn = insideCell && bandListKindForColumn(column).has_value();
    const bool overNumbers = listColumn && position.y() > StringGrid1->rowHeight(0);
    StringGrid1->viewport()->setCursor(overNumbers ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ScoreView::StringGrid1MouseDown(Qt::MouseButton button, QPoint position) {
    // Only a press that selected its own cell counts: a right press or a press on a heading
    // must not reuse the cell selected before.
    const QTableWidgetItem* pressed = StringGrid1->itemAt(position);
    // The band and column used below were stored by StringGrid1SelectCell, so the selection must
    // have changed before this handler runs.
    const bool selectedByPress = button == Qt::LeftButton && pressed && pressed->isSelected();
    if (selectedByPress)
        requestBandList(m_selectedBand, m_selectedColumn);
    // Without this, a second press on the same cell would change no selection.
    // StringGrid1SelectCell would then not run, and the zeros left by a mouse move would stay in
    // place of the cell.
    StringGrid1->clearSelection();
}

// A key press brings its own row and column, so it does not depend on what the selection stored.
// They are still written to the shared fields to keep those in step.
void ScoreView::StringGrid1KeyActivate(int row, int column) {
    m_selectedBand = row;
    m_selectedColumn = column;
    requestBandList(row, column);
    StringGrid1->clearSelection();
}

// A column without a band list kind yields no value, and then no signal is sent.
void ScoreView::requestBandList(int band, int column) {
    // The score follows what the list changed through the document's table.
    if (const std::optional<SlotKind> kind = bandListKindForColumn(column))
        emit bandListRequested(band, *kind);
}
