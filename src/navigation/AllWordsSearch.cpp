#include "navigation/AllWordsSearch.h"

#include "fields/controls/PageHost.h"
#include "fields/controls/RecordGate.h"
#include "fields/controls/UserInputWatch.h"
#include "fields/messages.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "fields/state_events.h"
#include "navigation/core/all_words_match.h"

AllWordsSearch::AllWordsSearch(const Hosted_Page& owner, Show_In_List show_in_list)
    : m_owner(owner)
    , m_show_in_list(std::move(show_in_list))
{
    // Hits of another text, category or database, or for a record the user
    // has left meanwhile, would open what was not asked for.
    QObject::connect(&Module1::Events(), &Module1::State_Events::Search_Reset, &m_pass, [this] { Drop(); });
    QObject::connect(&Module1::Events(), &Module1::State_Events::Leaving_Record, &m_pass, [this] { Drop(); });
    QObject::connect(&Module1::Events(), &Module1::State_Events::Record_Edited, &m_pass, [this] { m_record_edited = true; });
}

AllWordsSearch::~AllWordsSearch() = default;

// last_search_index is left as it is, so that the same search again moves
// on to the next hit.
void AllWordsSearch::Search_FOR(const QString& text)
{
    Drop();
    Page_Host* host = m_owner.Host();
    if (!host)
        return;
    modSEARCH::search_results.clear();
    m_record_edited = false;
    const QStringList words = modSEARCH::Search_Words(text);
    if (words.isEmpty())
        return;
    // The hits come in the order of the record list.
    QVector<modDATABASE::Sort_Key> keys;
    if (!modDATABASE::Read_Sort_Keys(Module1::current_table, keys)
        || !m_pass.Start(Module1::current_table, words, keys, [this](const std::optional<QVector<int>>& hits) {
               // Without hits when the file closed under the search: it ends as a dropped one does.
               if (hits) {
                   Show_Hits(*hits);
                   return;
               }
               m_record_page_input.reset();
               if (Page_Host* shown = m_owner.Host())
                   shown->Show_Search_Running(false);
           })) {
        Show_Hits({});
        return;
    }
    if (QWidget* record_page = host->Page_Widget(Page::Record_Entry))
        m_record_page_input = std::make_unique<User_Input_Watch>(*record_page);
    host->Show_Search_Running(true);
}

void AllWordsSearch::Drop()
{
    m_outcome.Drop();
    m_record_page_input.reset();
    if (!m_pass.Running())
        return;
    m_pass.Stop();
    if (Page_Host* host = m_owner.Host())
        host->Show_Search_Running(false);
}

void AllWordsSearch::Show_Hits(const QVector<int>& hits)
{
    Page_Host* host = m_owner.Host();
    if (!host)
        return;
    host->Show_Search_Running(false);
    modSEARCH::search_results = hits;
    const int found = int(hits.size());
    host->Show_Search_Hits(found);
    if (found > 0) {
        Conclude([this] { Search_Next(); });
        return;
    }
    // A box over the keys being typed would take them: the count says it.
    const QString title = Module1::current_title;
    Conclude([title] {
        Module1::myMsgBox(QStringLiteral("NO RECORDS FOUND^The data for '") + title
                              + QStringLiteral("' has no records that contain the words specified."),
                          16);
    });
}

void AllWordsSearch::Conclude(std::function<void()> outcome)
{
    m_outcome.Run([this, outcome = std::move(outcome)] {
        const bool record_in_use = m_record_edited || (m_record_page_input && m_record_page_input->Seen());
        m_record_page_input.reset();
        if (!record_in_use)
            outcome();
    });
}

void AllWordsSearch::Search_Next()
{
    Page_Host* host = m_owner.Host();
    if (!host || modSEARCH::search_results.isEmpty())
        return;
    // A record that cannot be saved stays open, and the search where it stood.
    if (!Record_Gate::May_Leave())
        return;
    // The record list is brought up to date behind the page shown.
    Module1::no_switch = true;
    host->action_COMMAND(QStringLiteral("GO"));
    Module1::no_switch = false;
    // A hit whose record has gone since the search is dropped, not opened.
    while (!modSEARCH::search_results.isEmpty()) {
        if (++modSEARCH::last_search_index >= modSEARCH::search_results.size())
            modSEARCH::last_search_index = 0;
        const int id = modSEARCH::search_results.at(modSEARCH::last_search_index);
        if (m_show_in_list(id)) {
            Module1::Record_ID[0] = id;
            host->action_CURRENT_RECORD();
            return;
        }
        modSEARCH::Drop_Hit(id);
    }
}
