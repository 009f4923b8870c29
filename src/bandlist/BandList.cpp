// SPDX-License-Identifier: GPL-3.0-or-later
#include "bandlist/BandList.h"

#include "bandlist/BandListTitle.h"
#include "bandlist/BandListView.h"
#include "bandlist/PrefixSearch.h"
#include "core/ShortenPath.h"

#include <QDir>

namespace {

// Keeps the state of one band's list: the lines built from the table, their counters, the
// selection, the typed prefix and the edit in progress. open() fills it, pressKey() and select()
// move through it, and startEdit() followed by confirmEdit() changes one line and writes it back
// to the table. Changes made here are stored first and then announced to the view, if one is set,
// because the view reads the new state back from this object.
constexpr int kShortPathLength = 60;

} // namespace

bool BandList::open(const LogTable& table, Band band, SlotKind kind, const QString& fileName) {
    // Checked before any member changes, so a refused band leaves the list that is already open
    // untouched.
    if (!isValidBand(band))
        return false;
    m_kind = kind;
    m_band = band;
    m_lines = buildBandListLines(table, m_band, m_kind);
    m_counters = countBandListLines(m_lines, m_kind);
    m_filePanel = ShortenPath(QDir::toNativeSeparators(fileName), kShortPathLength);
    // The prompt starts as for an empty prefix even if m_typedPrefix still holds text; the next
    // key in an entity list rebuilds it from m_typedPrefix.
    m_prompt = isEntityList() ? prefixSearchPrompt({}) : QString();
    // Enter edits at once: the list never opens with nothing selected.
    m_selected = m_lines.empty() ? -1 : 0;
    m_edit.reset();
    if (m_view)
        m_view->showWholeList();
    return true;
}

std::string BandList::bandText() const {
    return std::string(bandName(m_band));
}

QString BandList::title() const {
    return bandListTitle(m_kind, m_band);
}

void BandList::setCounters(const BandListCounters& counters) {
    m_counters = counters;
    if (m_view)
        m_view->showCounterPanels();
}

std::string BandList::counterPanelText(int panel) const {
    switch (panel) {
    case 1:
        return workedPanelText(m_counters, m_kind);
    case 2:
        return verifiedPanelText(m_counters, m_kind);
    case 3:
        return toVerifyPanelText(m_counters, m_kind);
    default:
        return {};
    }
}

void BandList::select(int position) {
    // Any position outside the list becomes -1: with 340 lines, 339 is kept and 340 clears the
    // selection. The view is not told, as the selection came from it.
    m_selected = position >= 0 && size_t(position) < m_lines.size() ? position : -1;
}

void BandList::jump(const ListJump& jump) {
    // A search that found nothing leaves the selection where it was.
    if (!jump.found())
        return;
    m_selected = jump.target;
    if (m_view)
        m_view->showJump(jump);
}

void BandList::showTypedPrefix() {
    m_prompt = prefixSearchPrompt(m_typedPrefix);
    m_shownPrefix = m_typedPrefix;
    if (m_view)
        m_view->showPrefixSearch();
}

// Unlike showTypedPrefix(), leaves m_shownPrefix alone, which is how the shown prefix can lag
// behind the typed one.
void BandList::promptForTypedPrefix() {
    m_prompt = prefixSearchPrompt(m_typedPrefix);
    if (m_view)
        m_view->showPrefixSearch();
}

BandList::KeyAction BandList::pressKey(int code) {
    if (isEntityList())
        return pressEntityKey(code);
    if (code == kEscape)
        return KeyAction::Close;
    if (code == kEnter)
        return KeyAction::Edit;
    return KeyAction::Ignored;
}

BandList::KeyAction BandList::pressEntityKey(int code) {
    // Every key of the entity list first brings the prompt up to date.
    promptForTypedPrefix();
    switch (code) {
    case kEscape:
        m_typedPrefix.clear();
        showTypedPrefix();
        return KeyAction::Close;
    case kEnter:
        // Only the typed prefix is dropped; the prompt and the shown prefix keep their text while
        // the entry dialog is opened.
        m_typedPrefix.clear();
        return KeyAction::Edit;
    case kCtrlD:
        jump(jumpToDeletedEntities(m_lines));
        showTypedPrefix();
        // The old prefix stays in sight until the next key.
        m_typedPrefix.clear();
        return KeyAction::Handled;
    default:
        break;
    }
    if (!isPrefixSearchCharacter(code))
        return KeyAction::Ignored;
    jump(typePrefixCharacter(m_typedPrefix, char(code), m_lines));
    // Runs after the search so that the prompt shows m_typedPrefix as typePrefixCharacter left it.
    showTypedPrefix();
    return KeyAction::Handled;
}

std::variant<EntryEdit, EntryRefusal> BandList::startEdit() {
    auto opened = openEntry(m_lines, m_selected);
    if (const auto* edit = std::get_if<EntryEdit>(&opened))
        m_edit = *edit;
    return opened;
}

std::optional<EntryResult> BandList::confirmEdit(LogTable& table, std::string_view typed) {
    if (!m_edit)
        return std::nullopt;
    const EntryResult result = confirmEntry(*m_edit, typed, m_kind, m_band, m_counters, table);
    const int position = m_edit->editIndex;
    m_lines.at(size_t(position)) = result.line;
    // The edit stays open after a confirmation. Its copy must follow the new line, or a second
    // confirmation would subtract the old line's counts again.
    m_edit->editLine = result.line;
    if (m_view)
        m_view->showLine(position);
    setCounters(result.counters);
    // Must come after confirmEntry(), which compares the new cells with those still in the table.
    writeEntry(table, m_band, result);
    jump({position, -1});
    return result;
}

NameSearch::End BandList::searchStep(std::string_view text) {
    const NameSearch::Step step = m_search.step(m_lines, text);
    jump(step.jump);
    return step.end;
}
