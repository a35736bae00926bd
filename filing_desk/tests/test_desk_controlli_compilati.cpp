// Whether the controls of a section show data of their record, and the emptying of the fields a
// grid is bound to.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include "filing_desk/core/campi_griglia.hpp"
#include "filing_desk/core/controlli_compilati.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_cf.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_comune.hpp"
#include "platform/ui/kal_input.hpp"

#include "platform/ui/kal_note.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk {
namespace {

// A record of a few texts, a flag and an integer, all empty.
struct Scheda {
    toolbox::AISRecord record{64};
    Scheda() {
        record.AggiungiCampo("CF", 0, 0, 16, 16, 0);
        record.AggiungiCampo("NOTE", 0, 16, 20, 20, 0);
        record.AggiungiCampo("FLAG", 0, 36, 1, 1, 0);
        record.AggiungiCampo("CAP", 0, 37, 5, 5, 0);
        record.AggiungiCampo("GIORNI", 1, 42, 2, 2, 0);
        record.AggiungiCampo("EV1", 0, 44, 4, 4, 0);
        record.AggiungiCampo("EV2", 0, 48, 4, 4, 0);
        record.Svuota();
    }
    void imposta(const char* nome, const char* valore) {
        ASSERT_TRUE(record.Campo(nome)->ImpostaValore(valore)) << nome;
    }
};

// One control of each kind, bound by name only (the rule reads the record, not the control).
struct Controlli {
    std::vector<std::unique_ptr<QWidget>> proprietari;
    std::vector<QWidget*> elenco;

    template <typename T>
    T* aggiungi(std::unique_ptr<T> controllo) {
        T* c = controllo.get();
        elenco.push_back(c);
        proprietari.push_back(std::move(controllo));
        return c;
    }
};

Controlli sezione() {
    Controlli s;
    s.aggiungi(std::make_unique<QLabel>("Codice fiscale"));
    s.aggiungi(std::make_unique<ui::KalCF>())->KalMacro("CF");
    s.aggiungi(std::make_unique<ui::KalNote>())->KalMacro("NOTE");
    s.aggiungi(std::make_unique<ui::KalCheck>("Flag"))->KalMacro("FLAG");
    s.aggiungi(std::make_unique<ui::KalInput>())->KalMacro("ASSENTE");
    s.aggiungi(std::make_unique<ui::KalComune>())->KalMacro(2, "CAP");
    auto* griglia = s.aggiungi(std::make_unique<ui::KalSpread>());
    griglia->DefinisciCella(1, 1, {"KalInput", "GIORNI", {}});
    griglia->DefinisciCella(2, 1, {"KalInput", "", {}});
    griglia->DefinisciCella(1, 2, {"KalCheck", "EV1", {{"KalValueUnchecked", "0"}}});
    griglia->DefinisciCella(3, 2, {"KalInput", "EV2", {}});
    return s;
}

TEST(ControlliCompilati, UnCampoConDatiBasta) {
    prova::assicuraApplicazioneQt();
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> valori;
        bool atteso;
    };
    const Caso casi[] = {
        {"nulla di compilato", {}, false},
        {"check al valore non spuntato", {{"FLAG", "N"}}, false},
        {"check spuntato", {{"FLAG", "S"}}, true},
        {"codice fiscale", {{"CF", "RSSMRA80A01F205X"}}, true},
        {"nota", {{"NOTE", "riga"}}, true},
        {"parte del comune", {{"CAP", "20100"}}, true},
        {"cella intera a zero", {{"GIORNI", "0"}}, false},
        {"cella intera", {{"GIORNI", "3"}}, true},
        {"cella check al proprio non spuntato", {{"EV1", "0"}}, false},
        {"cella check spuntata", {{"EV1", "1"}}, true},
        {"cella della terza colonna di una riga", {{"EV2", "A1"}}, true},
    };
    Controlli s = sezione();
    for (const Caso& c : casi) {
        Scheda scheda;
        for (const auto& [nome, valore] : c.valori)
            scheda.imposta(nome, valore);
        EXPECT_EQ(fnControlliCompilati(&scheda.record, &s.elenco), c.atteso) << c.nome;
    }
}

TEST(ControlliCompilati, SenzaRecordOElencoNo) {
    prova::assicuraApplicazioneQt();
    Controlli s = sezione();
    Scheda scheda;
    scheda.imposta("CF", "RSSMRA80A01F205X");
    EXPECT_FALSE(fnControlliCompilati(nullptr, &s.elenco));
    EXPECT_FALSE(fnControlliCompilati(&scheda.record, nullptr));
}

TEST(CampiGriglia, SvuotaSoloICampiDelleCelle) {
    prova::assicuraApplicazioneQt();
    Controlli s = sezione();
    auto* griglia = dynamic_cast<ui::KalSpread*>(s.elenco.back());
    griglia->DefinisciCella(2, 3, {"KalInput", "SCONOSCIUTO", {}});
    Scheda scheda;
    scheda.imposta("GIORNI", "5");
    scheda.imposta("EV1", "1");
    scheda.imposta("EV2", "A1");
    scheda.imposta("CF", "RSSMRA80A01F205X");
    sbAzzeraCampiGriglia(*griglia, scheda.record);
    EXPECT_EQ(scheda.record.Campo("GIORNI")->Valore(), "0");
    EXPECT_EQ(scheda.record.Campo("EV1")->Valore(), "");
    EXPECT_EQ(scheda.record.Campo("EV2")->Valore(), "");
    EXPECT_EQ(scheda.record.Campo("CF")->Valore(), "RSSMRA80A01F205X") << "not in the grid";
}

}  // namespace
}  // namespace kal::desk
