#pragma once
// A run through the editor on the sample installation: a data root with the sample under
// "esempio", the run's log, and the editor's routines and options record (which must outlive the
// editor). After the sample's month is made and its worker's month record read into
// `lavoratore`, `pronto` gives the worker's code tables, his fiscal code and the editor's
// routines.

#include <gtest/gtest.h>

#include <string>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk::editor::prova {

struct GiroFileEsempio {
    GiroFileEsempio() { desk::prova::assicuraApplicazioneQt(); }
    ~GiroFileEsempio() { impostaRoutineEditor(nullptr); }
    GiroFileEsempio(const GiroFileEsempio&) = delete;
    GiroFileEsempio& operator=(const GiroFileEsempio&) = delete;

    void pronto() {
        tabelleDelLavoratore(lavoratore);
        cf = std::string(pds::testo(lavoratore, pds::mtele::MTCFDIP));
        routine.fnCercaUltimoW32 = &fnCercaUltimoW32;
        impostaRoutineEditor(&routine);
    }

    // The run showed no message to the consultant (each one fails the running test).
    void nessunMessaggio() const {
        for (const auto& l : log.mostrati)
            for (const auto& m : l) ADD_FAILURE() << m.testo;
    }

    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    std::string cf;
    desk::prova::LogRegistrato log;
    RoutineEditor routine;
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
};

}  // namespace kal::desk::editor::prova
