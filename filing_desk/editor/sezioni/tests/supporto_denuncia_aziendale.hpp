#pragma once
// What the tests of the company declaration section over the sample's computed month share: the
// declaration record the computation wrote and the engine's routines the section calls.

#include <memory>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_denuncia_aziendale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor::prova {

// The company declaration of the sample position in March 2024 as the computation wrote it, read
// into a blank record of the descriptor's company layout; null when the archive holds none.
std::unique_ptr<toolbox::AISRecord> denunciaAziendaleEsempio(const toolbox::PdsDescrittore& pds);

// The engine's routines the company declaration section calls, from the engine linked into the
// tests, installed for as long as the object lives.
struct MotoreDenunciaAziendale {
    MotoreDenunciaAziendale();
    RoutineEditor differenza;
    RoutineDenunciaAziendale motore;
    RoutineEsoneri esoneri;
};

// The company declaration section of company 1 shown in its host over a record, as the editor
// opens it for a change; the controls are detached and the section closed when the object goes.
struct SezioneDenunciaAziendaleAperta {
    SezioneDenunciaAziendaleAperta(toolbox::AISRecord& azienda, toolbox::PdsDescrittore& pds);
    ~SezioneDenunciaAziendaleAperta();
    SezioneDenunciaAziendaleAperta(const SezioneDenunciaAziendaleAperta&) = delete;
    SezioneDenunciaAziendaleAperta& operator=(const SezioneDenunciaAziendaleAperta&) = delete;

    testing::PromptScriptato prompt;
    OspiteProva ospite;
    ucDenunciaAziendale s;
};

}  // namespace kal::desk::editor::prova
