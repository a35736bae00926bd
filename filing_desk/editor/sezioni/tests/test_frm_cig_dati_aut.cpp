// The authorisation of a wage-supplement row: its detail button is enabled only when the monthly
// computation stored an additional contribution for that very authorisation, and opens the
// detail window on the row.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "filing_desk/editor/frm_contr_addiz_cig.hpp"
#include "filing_desk/editor/sezioni/frm_cig_dati_aut.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::desk::editor {
namespace {

constexpr const char* CIGCONGD = "/usr/lav/0001/cigcongd";
constexpr const char* AUTORIZZAZIONE = "2024CIGO000117";
constexpr const char* ORDINARIA = "TRVCOCREDANUM|TRVCOCREDAORE|TRVCOCREDADEL";
constexpr const char* STRAORDINARIA = "TRVCSCREDANUM|TRVCSCREDAORE|TRVCSCREDADEL";

class DatiAutorizzazioneCig : public ::testing::Test {
  protected:
    void SetUp() override { testing::creaArchivio("cigcongd", CIGCONGD); }
    void TearDown() override { finestreSezioni() = FinestreSezioni{}; }

    // What the computation stored for the authorisation of 15/03/2024 in March 2024: a worker's
    // contribution on an event of February.
    static void contributo() {
        ASSERT_EQ(testing::aggiungiRecord(CIGCONGD, testing::CostruttoreRecord("cigcongd")
                                                        .intero("CIG_ANNO", 2024)
                                                        .intero("CIG_MESE", 3)
                                                        .testo("CIG_MATRINPS", prova::POSIZIONE)
                                                        .testo("CIG_AUTNUM", AUTORIZZAZIONE)
                                                        .data("CIG_AUTDEL", 2024, 3, 15)
                                                        .intero("CIG_EVANNO", 2024)
                                                        .intero("CIG_EVMESE", 2)
                                                        .testo("CIG_DIPCF", prova::CF)
                                                        .dati()),
                  0);
    }
    // The worker's wage-supplement row of March 2024 holding an authorisation in the fields of
    // `macro`.
    std::unique_ptr<toolbox::AISRecord> riga(const std::string& macro, int mese, const char* numero,
                                             int giorno) {
        auto r = a.vuoto(pds::tele_rv::tracciato.numeroLayout);
        r->Campo("TRVANNO")->ImpostaIntero(2024);
        r->Campo("TRVMESE")->ImpostaIntero(mese);
        r->Campo("TRVMATRINPS")->ImpostaValore(prova::POSIZIONE);
        r->Campo("TRVCFDIP")->ImpostaValore(prova::CF);
        const std::string numeroCampo = macro.substr(0, macro.find('|'));
        const std::string dataCampo = macro.substr(macro.rfind('|') + 1);
        r->Campo(numeroCampo)->ImpostaValore(numero);
        r->Campo(dataCampo)->ImpostaIntero(core::numeroGiorno(2024, 3, giorno));
        return r;
    }
    std::unique_ptr<frmCIGDatiAut> apri(toolbox::AISRecord& r, const std::string& macro,
                                        bool conPds = true) {
        auto d = std::make_unique<frmCIGDatiAut>();
        if (conPds) d->Pds(&a.pds);
        d->MacroCampi(macro);
        d->CodiceAzienda(1);
        d->Record(&r);
        d->ImVar(1);
        return d;
    }

    prova::Ambiente a;
};

TEST_F(DatiAutorizzazioneCig, DettaglioSoloConIlContributoDellaStessaAutorizzazione) {
    struct Caso {
        const char* nome;
        bool memorizzato;
        const char* macro;
        int mese;
        const char* numero;
        int giorno;
        bool abilitato;
    };
    // The stored record names an event and a worker the row does not: it still enables.
    const Caso casi[] = {
        {"ordinaria", true, ORDINARIA, 3, AUTORIZZAZIONE, 15, true},
        {"straordinaria", true, STRAORDINARIA, 3, AUTORIZZAZIONE, 15, true},
        {"altro giorno", true, ORDINARIA, 3, AUTORIZZAZIONE, 16, false},
        {"altro numero", true, ORDINARIA, 3, "2024CIGO000118", 15, false},
        {"altro mese", true, ORDINARIA, 4, AUTORIZZAZIONE, 15, false},
        {"nessun contributo", false, ORDINARIA, 3, AUTORIZZAZIONE, 15, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("cigcongd", CIGCONGD);
        if (c.memorizzato) contributo();
        auto r = riga(c.macro, c.mese, c.numero, c.giorno);
        auto d = apri(*r, c.macro);
        EXPECT_EQ(d->cmdDettaglio()->text(), "&Dettaglio calcolo contributo addizionale");
        EXPECT_EQ(d->cmdDettaglio()->isEnabled(), c.abilitato);
    }
    // Without the descriptor set the archive cannot be read: the button stays shut.
    auto r = riga(ORDINARIA, 3, AUTORIZZAZIONE, 15);
    EXPECT_FALSE(apri(*r, ORDINARIA, false)->cmdDettaglio()->isEnabled());
}

TEST_F(DatiAutorizzazioneCig, IlDettaglioSiApreSullaRiga) {
    contributo();
    auto r = riga(STRAORDINARIA, 3, AUTORIZZAZIONE, 15);
    auto d = apri(*r, STRAORDINARIA);
    ASSERT_TRUE(d->cmdDettaglio()->isEnabled());
    int aperte = 0;
    finestreSezioni().eseguiFinestra = [&](QDialog& f) {
        ++aperte;
        auto* dettaglio = dynamic_cast<frmContrAddizCIG*>(&f);
        ASSERT_NE(dettaglio, nullptr);
        EXPECT_EQ(dettaglio->Record(), r.get());
        EXPECT_FALSE(dettaglio->Changed());
        // The window found the authorisation through the row's fields: February's period with
        // the row's worker under it, the worker's line selected.
        ASSERT_EQ(dettaglio->HGrid()->topLevelItemCount(), 1);
        ASSERT_EQ(dettaglio->HGrid()->topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(dettaglio->HGrid()->currentItem(), dettaglio->HGrid()->topLevelItem(0)->child(0));
        EXPECT_EQ(
            frmContrAddizCIG::Cella(dettaglio->HGrid()->currentItem(), frmContrAddizCIG::COL_DIPCF),
            prova::CF);
    };
    d->cmdDettaglio()->click();
    EXPECT_EQ(aperte, 1);
}

}  // namespace
}  // namespace kal::desk::editor
