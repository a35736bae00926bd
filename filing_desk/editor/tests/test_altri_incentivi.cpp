// The other incentives of a relief (which reconciliation lines show, with which amounts, from the
// work archive that goes with the dialog) and the South-decontribution detail of a worker.

#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "filing_desk/editor/frm_dec_sud_altri_incentivi.hpp"
#include "filing_desk/editor/frm_decontrib_sud_dettaglio.hpp"
#include "filing_desk/editor/frm_esonero_dettaglio.hpp"
#include "filing_desk/editor/routine_esoneri.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

namespace cdm = pds::codm10;
namespace rq = pds::riga_quadratura_lavoratori;

// A DM10 code with its relief columns marked.
void codice(const char* c, const char* descrizione, std::vector<const pds::Campo*> colonne = {}) {
    std::string r(cdm::tracciato.lunghezza, ' ');
    pds::setTesto(r.data(), cdm::CDM_CODICE, c);
    pds::setTesto(r.data(), cdm::CDM_DESCRIZIONE, descrizione);
    pds::setIntero(r.data(), cdm::CDM_SEZIONE, 1);
    for (const pds::Campo* colonna : colonne)
        pds::setTesto(r.data(), *colonna, "X");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
}

// The March 2024 reconciliation record of a worker of the position with his credit items.
void crediti(int lavoratore, std::vector<std::pair<const char*, const char*>> voci) {
    namespace ril = pds::tele_ril;
    std::string r = testing::CostruttoreRecord("tele_ril")
                        .testo("RIL_TIPO", "A")
                        .intero("RIL_ANNO", 2024)
                        .intero("RIL_MESE", 3)
                        .intero("RIL_NUMERO_POSIZIONE", 1)
                        .intero("RIL_DIPENDENTE", lavoratore)
                        .dati();
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const int k = static_cast<int>(i);
        pds::setTesto(r.data(), ril::RIL_CODICE, std::string_view(voci[i].first, 4), k);
        pds::setDec(r.data(), ril::RIL_IMPORTO, testing::dec(voci[i].second), k);
    }
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/tele_ril", r), 0);
}

std::string lineaLavoro(const char* codice, int lavoratore, const char* importo) {
    std::string r(rq::tracciato.lunghezza, '\0');
    pds::setTesto(r.data(), rq::RQ_TIPO, "B");
    pds::setIntero(r.data(), rq::RQ_LAVORATORE, lavoratore);
    pds::setTesto(r.data(), rq::RQ_CODICE, codice);
    pds::setDec(r.data(), rq::RQ_AVERE, testing::dec(importo));
    return r;
}

class AltriIncentivi : public ::testing::Test {
  protected:
    AltriIncentivi() : mtele(*pds::trovaTracciato("mtele")) {
        for (const char* c : {"/usr/pag/base", "/usr/lav/base"})
            mese.radice.cartellaDati(c);
        testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        testing::creaArchivio("tsub_ril", "/usr/lav/0001/tsub_ril");
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        testing::creaArchivio("codm10", "/usr/lav/base/codtele");
        // South decontribution comes before the gender-parity exemption, and after L903.
        codice("ACAS", "DECONTRIBUZIONE SUD", {&cdm::CDMESOL162_5});
        codice("L238", "ESONERO PARITA DI GENERE");
        codice("L903", "ESONERO ART.3 DL 104/2020", {&cdm::CDMDECSUD});
        codice("L235", "ESONERO ART.88 DL 104/2020", {&cdm::CDMESODL104_88});
        codice("L236", "ESONERO ART.88 DL 104/2020");
        pds::setIntero(mtele.Dati(), pds::mtele::MTANNO, 2024);
        pds::setIntero(mtele.Dati(), pds::mtele::MTMESE, 3);
        pds::setTesto(mtele.Dati(), pds::mtele::MTMATRINPS, prova::POSIZIONE);
        filtro.fnDecontribuzioneSud_TeleRil_FiltraW32 = &importoDelLavoratore;
        impostaRoutineEsoneri(&filtro);
    }
    ~AltriIncentivi() override { impostaRoutineEsoneri(nullptr); }

    // The worker's own amount of a code: 33.33 for worker 1, none for the others.
    static int32_t importoDelLavoratore(int32_t, int32_t lavoratore, const char*, const char*,
                                        char* importo) {
        if (lavoratore != 1) return 0;
        core::Dec::daTesto("33.33")->salva(importo, 7);
        return 1;
    }

    prova::MeseDitta mese;
    shell::ClsClientApplication contesto;
    toolbox::AISRecord mtele;
    RoutineEsoneri filtro;
};

TEST_F(AltriIncentivi, QualiRigheEntranoNellElenco) {
    using E = EsitoRigaIncentivi;
    const struct {
        const char* sollievo;
        const char* codice;
        int lavoratore;
        E esito;
        const char* importo;
    } casi[] = {
        // In the ACAS list an exemption shows unless the record of ACAS marks it before itself.
        {"ACAS", "L903", 1, E::Tenuta, "33.33"},
        {"ACAS", "L238", 1, E::Esclusa, "0"},
        // The worker's own amount: none, and the line goes.
        {"ACAS", "L903", 3, E::Esclusa, "0"},
        // The other direction: ACAS shows for L238 (its own column), not for L903.
        {"L238", "ACAS", 0, E::Tenuta, "50"},
        {"L903", "ACAS", 0, E::Esclusa, "0"},
        // The pair's own codes stay out; another code shows by its own record's column.
        {"L233_L234", "L234", 0, E::Esclusa, "0"},
        {"L233_L234", "L235", 0, E::Tenuta, "50"},
        {"L233_L234", "L236", 0, E::Esclusa, "0"},
        // Internal codes, empty codes and CNEL codes with 1 to 9; "M710" goes on to the tables.
        {"L238", "*E06", 0, E::Esclusa, "0"},
        {"L238", "10", 0, E::Esclusa, "0"},
        {"L238", "", 0, E::Esclusa, "0"},
        {"L238", "M71", 0, E::Esclusa, "0"},
        {"L238", "M710", 0, E::SenzaCodice, "50"},
        // A relief outside the table keeps only codes in neither table.
        {"L999", "ACAS", 0, E::Esclusa, "0"},
        {"L999", "Z123", 0, E::SenzaCodice, "50"},
    };
    for (const auto& c : casi) {
        core::Dec importo = testing::dec("50");
        const E esito = fnGiudicaRigaAltriIncentivi(
            c.sollievo, lineaLavoro(c.codice, c.lavoratore, "50"), mtele.Buffer(), 1, importo);
        EXPECT_EQ(esito, c.esito) << c.sollievo << " " << c.codice;
        if (esito == E::Tenuta && std::string(c.sollievo) == "ACAS") {
            EXPECT_EQ(importo, testing::dec(c.importo)) << c.sollievo << " " << c.codice;
        }
    }
    EXPECT_EQ(fnBitOpzioneAltriIncentivi("L235_L236"), 0x20000);
    EXPECT_EQ(fnBitOpzioneAltriIncentivi("ACAS"), 0);
    EXPECT_EQ(fnBitOpzioneAltriIncentivi("L239"), 0);
}

// The gender-parity list of March: only the workers who have the exemption, the code in neither
// table kept without its amount counted, and the work archive gone with the dialog.
TEST_F(AltriIncentivi, ElencoDelMeseDallArchivioDiLavoro) {
    codice("M71", "CNEL");
    // The engine tells of the code in neither table as it writes the line.
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "<Z123> non presente");
    crediti(1, {{"L238", "40"}, {"ACAS", "120"}, {"M71 ", "5"}, {"Z123", "7.50"}});
    crediti(2, {{"ACAS", "80"}});
    std::string percorso;
    {
        frmDecSudAltriIncentivi f;
        f.Record(&mtele);
        f.ChildApp(&contesto);
        f.CodiceAzienda(1);
        f.CodiceDM("L238");
        f.Carica();
        percorso = f.PercorsoLavoro();
        ASSERT_FALSE(percorso.empty());
        EXPECT_NE(percorso.find("unieme_altinc"), std::string::npos);
        ASSERT_EQ(f.Righe(), 2);
        EXPECT_EQ(f.Codice(0), "ACAS");
        EXPECT_EQ(f.Importo(0), "120,00");
        EXPECT_EQ(f.Codice(1), "");
        EXPECT_EQ(f.Importo(1), "7,50");
        EXPECT_EQ(f.Totale(), testing::dec("120"));
        EXPECT_TRUE(std::filesystem::exists(env::percorsoReale(percorso) + ".dat"));
    }
    EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(percorso) + ".dat"));
    // A month without reconciliation lines: an empty list and a zero total.
    frmDecSudAltriIncentivi vuoto;
    pds::setIntero(mtele.Dati(), pds::mtele::MTMESE, 4);
    vuoto.Record(&mtele);
    vuoto.ChildApp(&contesto);
    vuoto.CodiceAzienda(1);
    vuoto.CodiceDM("L238");
    vuoto.Carica();
    EXPECT_EQ(vuoto.Righe(), 0);
    EXPECT_EQ(vuoto.Totale(), core::Dec());
}

// The South-decontribution detail: subtotals, the button of the other incentives, the
// thirteenth-month column only in December 2020 and " DESU" from July 2022.
TEST(DecontribuzioneSud, SubtotaliColonnaRateiEDidascalia) {
    desk::prova::assicuraApplicazioneQt();
    const struct {
        int anno, mese;
        const char* altri;
        bool ratei;
        const char* didascalia;
        const char* netta;
    } casi[] = {
        {2020, 12, "100", true, "Dettaglio decontribuzione SUD", "300"},
        {2020, 11, "0", false, "Dettaglio decontribuzione SUD", "400"},
        {2021, 1, "-20", false, "Dettaglio decontribuzione SUD", "420"},
        {2022, 6, "100", false, "Dettaglio decontribuzione SUD", "300"},
        {2022, 7, "100", false, "Dettaglio decontribuzione SUD DESU", "300"},
        {2023, 1, "100", false, "Dettaglio decontribuzione SUD DESU", "300"},
    };
    for (const auto& c : casi) {
        toolbox::AISRecord mtele(*pds::trovaTracciato("mtele"));
        pds::setIntero(mtele.Dati(), pds::mtele::MTANNO, c.anno);
        pds::setIntero(mtele.Dati(), pds::mtele::MTMESE, c.mese);
        toolbox::AISRecord teleR(pds::tele_r::tracciato);
        pds::setDec(teleR.Dati(), pds::tele_r::TRRPERCIVS, testing::dec("33"));
        toolbox::AISRecord teleR2(pds::tele_r2::tracciato);
        namespace r2 = pds::tele_r2;
        // 1,000 of contribution less 100, 50, 30, 10 and 10 of deductions: 800 in full, 400 net of
        // the other incentives when there are 400 of them.
        for (const auto& [campo, valore] :
             std::initializer_list<std::pair<const pds::Campo*, const char*>>{
                 {&r2::TR2DSUDCONTOT, "1000"},
                 {&r2::TR2DSUDCONDIP, "100"},
                 {&r2::TR2DSUDFONRES, "50"},
                 {&r2::TR2DSUDCONADD, "30"},
                 {&r2::TR2DSUDDETMAT, "10"},
                 {&r2::TR2DSUDMISCOMP, "410"},
                 {&r2::TR2DSUDALTINCEN, c.altri}})
            pds::setDec(teleR2.Dati(), *campo, testing::dec(valore));
        frmDecontribSud_Dettaglio f;
        f.Record(&teleR);
        f.RecordMTele(&mtele);
        f.RecordTelR2(&teleR2);
        f.Prepara();
        const std::string caso = std::to_string(c.mese) + "/" + std::to_string(c.anno);
        EXPECT_EQ(f.Subtotale(1), testing::dec("400")) << caso;
        EXPECT_EQ(f.Subtotale(2), testing::dec(c.netta)) << caso;
        EXPECT_EQ(f.PulsanteAltriIncentivi()->isEnabled(), testing::dec(c.altri) > core::Dec())
            << caso;
        EXPECT_EQ(f.ColonnaRateiVisibile(), c.ratei) << caso;
        EXPECT_EQ(f.windowTitle().toStdString(), c.didascalia) << caso;
        EXPECT_EQ(f.Display("TRRPERCIVS")->text().toStdString(), "33.0000") << caso;
        EXPECT_EQ(f.Display("DSP_SUBTOT1")->text().toStdString(), "400,00") << caso;
    }
}

}  // namespace
}  // namespace kal::desk::editor
