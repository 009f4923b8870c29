// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bandlist/BandListCounters.h"
#include "bandlist/BandListLine.h"
#include "bandlist/EntryConfirmation.h"
#include "bandlist/ListJump.h"
#include "bandlist/NameSearch.h"
#include "core/Band.h"
#include "core/LogTable.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class BandListView;

// One band of the log as a list of 60-character lines, every used entity slot or every
// zone, with its counters, status panel texts, prefix search, selection, the one line the
// entry dialog edits and the search dialog's walk. The window that shows it is a view: it
// hands over the keys and the user's selection and shows what changed.
class BandList {
public:
    // What the window does after a key the list was handed.
    enum class KeyAction {
        Ignored, // not a key of the list: the list widget's own handling takes it
        Handled,
        Close, // Esc
        Edit,  // Enter: the entry dialog opens on the selected line
    };

    // Character codes of the keys the list takes; other keys arrive as kNoCharacter.
    static constexpr int kNoCharacter = -1;
    static constexpr int kCtrlD = 4;
    static constexpr int kEnter = 13;
    static constexpr int kEscape = 27;

    BandList() = default;
    BandList(const BandList&) = delete;
    BandList& operator=(const BandList&) = delete;

    // The view told about every change; none for a list without a window.
    void setView(BandListView* view) { m_view = view; }

    // Builds the list of `band` from the table and selects its first line, so that Enter
    // edits at once. A band outside
    // 1..5 opens nothing: false. The typed prefix and the prefix shown stay as they were;
    // an edit in progress is dropped, as its line belongs to the list being replaced.
    bool open(const LogTable& table, Band band, SlotKind kind, const QString& fileName);

    SlotKind kind() const { return m_kind; }
    Band band() const { return m_band; }
    std::string bandText() const; // "80m" … "10m"
    QString title() const;
    const std::vector<BandListLine>& lines() const { return m_lines; }

    const BandListCounters& counters() const { return m_counters; }
    // Puts counters in place as an edit does: panels 1 and 3 show them.
    void setCounters(const BandListCounters& counters);
    // Status panels 1..3: worked, verified, still to verify (Windows-1250).
    std::string counterPanelText(int panel) const;
    // Status panel 4: the log's file, shortened.
    const QString& filePanelText() const { return m_filePanel; }

    // The prompt beside the list and the prefix shown after it. The prefix shown can lag
    // behind the typed one: after Ctrl+D it shows the old prefix until the next key.
    const QString& prompt() const { return m_prompt; }
    const std::string& shownPrefix() const { return m_shownPrefix; }
    const std::string& typedPrefix() const { return m_typedPrefix; }
    // Enter and Esc in the search dialog and a verification date confirmed with Enter.
    void clearTypedPrefix() { m_typedPrefix.clear(); }

    int selectedIndex() const { return m_selected; } // -1: none
    // The user selected a line (-1: none) in the window.
    void select(int position);

    // A key typed in the list, by its character code (kNoCharacter for one without).
    KeyAction pressKey(int code);

    // Opens the selected line for the entry dialog, or says why it cannot be. A refusal
    // leaves an edit in progress as it was.
    std::variant<EntryEdit, EntryRefusal> startEdit();
    const std::optional<EntryEdit>& edit() const { return m_edit; }
    // Confirms the text typed for the edit: the line, the counters, the row's cells of the
    // band and the selection follow. Nothing happens without an edit in progress.
    std::optional<EntryResult> confirmEdit(LogTable& table, std::string_view typed);

    // The search dialog: a new walk from the top, a changed text, one "Znajdź".
    void startSearch() { m_search.restart(); }
    void searchTextChanged() { m_search.textChanged(); }
    NameSearch::End searchStep(std::string_view text);
    const NameSearch& search() const { return m_search; }

private:
    bool isEntityList() const { return m_kind == SlotKind::Entity; }
    void jump(const ListJump& jump);
    void showTypedPrefix();
    void promptForTypedPrefix();
    KeyAction pressEntityKey(int code);

    BandListView* m_view = nullptr;

    SlotKind m_kind = SlotKind::Entity;
    Band m_band = 1;
    std::vector<BandListLine> m_lines;
    BandListCounters m_counters;
    QString m_filePanel;
    QString m_prompt;
    std::string m_typedPrefix;
    std::string m_shownPrefix;
    int m_selected = -1;
    std::optional<EntryEdit> m_edit;
    NameSearch m_search;
};
