#pragma once
// Fixture of the South-decontribution tests: employee 7 of company 1 (tax code LAVORATORE) at
// position number 3, the month's payslip with its companions and C data, the worker record with
// its tele_r and tele_r2 records, the reconciliation records, and the postings read back.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/codici_rapporto.hpp"
#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/employees/dati_retributivi.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing::prova_sud {

using core::Dec;
using namespace prova;
namespace lf = labor::files;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;
constexpr int NUMERO_POSIZIONE = 3;

inline std::string importo(const std::string& r, int offset) {
    return Dec::carica(r.data() + offset, 7).testo(2);
}

// Employee 7 (tax code LAVORATORE) at position number 3; codes "ACAS", "DESU" and "L024" of
// section 5, "L553" of section 5 and "L700" of section 10, both netted off the relief ('X' at
// 204).
class DecontribuzioneSud : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a :
             {"mtele", "tele_p", "tele_r", "tele_r2", "tele_rv", "tele_ril", "tele_da"})
            creaDaModello(a);
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa", "dipc"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "inps", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (auto [codice, sezione, netto] : {std::tuple{"ACAS", 5, ' '},
                                              {"DESU", 5, ' '},
                                              {"L553", 5, 'X'},
                                              {"L700", 10, 'X'},
                                              {"L024", 5, ' '},
                                              {"M317", 5, ' '}}) {
            std::string r(512, ' ');
            r.replace(0, 4, codice);
            r.replace(131, 4, "X XX");
            core::salvaInt16(r.data() + 191, static_cast<int16_t>(sezione));
            r[204] = netto;
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        std::string p(512, ' ');
        p[0] = 'A';
        core::salvaInt16(p.data() + 1, AZIENDA);
        core::salvaInt16(p.data() + 3, NUMERO_POSIZIONE);
        p.replace(35, 10, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        const std::string qualifica = kal::testing::CostruttoreRecord("tabqu")
                                          .testo("TQ_TIPO", "2")
                                          .intero("TQ_CODICE", 1)
                                          .testo("TQ_70", "  ")
                                          .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        ASSERT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);
        fnCreaArchivioCodiciPostati();
    }
    void TearDown() override { sbCancellaArchivioCodiciPostati(); }

    // The month's employee, payslip of kind `genere` 0 (qualification 1) with its new-adjustment
    // data, other data and pay items, and the employee's C data of the year with the relief
    // period up to `fine` (day of the month; 0: the year's end).
    void dipendente(int anno, int mese, int fine = 0, char genere = 'B') {
        std::string d = kal::testing::CostruttoreRecord("dip")
                            .testo("DIP_TIPO", "A")
                            .intero("DIP_NUMERO", DIPENDENTE)
                            .intero("DIP_ANNO", anno)
                            .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                            .dati();
        // The employee's records of a year serve every month of it.
        if (anniDipendente.count(anno) != 0) {
            scriviBusta(anno, mese, fine, genere);
            return;
        }
        anniDipendente.insert(anno);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
        std::string supplementari(2048, '\0');
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      supplementari.data(), anno, DIPENDENTE, lf::MODO_SCRIVI, 0),
                  0);
        scriviBusta(anno, mese, fine, genere);
    }

    void scriviBusta(int anno, int mese, int fine, char genere) {
        busta = kal::testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", anno)
                    .intero("BU_DIPENDENTE", DIPENDENTE)
                    .intero("BU_MESE", mese)
                    .testo("BU_GENERE", std::string(1, genere))
                    .intero("BU_NUMERO", 0)
                    .intero("BU_POSIZIONE_INPS", NUMERO_POSIZIONE)
                    .intero("BU_QUALIFICA", 1)
                    .data("BU_DATA", anno, mese, 28)
                    .decimale("BU_ALIQUOTA", aliquotaLavoratore)
                    .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string c(2048, '\0');
        ASSERT_EQ(
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), c.data(), lf::MODO_SCRIVI, 1), 0);
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(busta.data(), c.data(), lf::MODO_SCRIVI, 0), 0);
        // A pay-item record without items.
        std::string voci(2048, '\0');
        voci.replace(0, 10, busta.substr(0, 10));
        voci[0] = 'C';
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        std::string dipc(4096, '\0');
        core::salvaInt32(dipc.data() + 1576, core::numeroGiorno(anno, 1, 1));
        core::salvaInt32(dipc.data() + 1580, fine ? core::numeroGiorno(anno, mese, fine)
                                                  : core::numeroGiorno(anno, 12, 31));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), anno, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
    }

    // The worker record of progressive `progressivo` with its tele_r (taxable base 5,000.00,
    // employer contribution `contributo`) and tele_r2 (employer contributions `contributi`, the
    // relief left as the builder leaves it), and, with `marcatore`, its "DS" marker.
    std::string lavoratore(int anno, int mese, int progressivo, const char* contributi,
                           const char* contributo = "0", bool marcatore = true) {
        std::string dc = recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE, progressivo);
        // The relationship codes of the payslip, so that it belongs to this record.
        std::string d(2048, '\0'), supplementari(2048, '\0');
        if (lf::fnLAVAccessoAnagraficaDipendentiW32(d.data(), anno, DIPENDENTE, lf::MODO_LEGGI,
                                                    0) == 0 &&
            lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                supplementari.data(), anno, DIPENDENTE, lf::MODO_LEGGI, 0) == 0) {
            dc[127] = fnCodificaTipoRapportoPT_FT(busta.data(), d.data(), AZIENDA);
            dc[128] = fnCodificaTipoRapportoInd_Det(AZIENDA, anno, d.data(), supplementari.data(),
                                                    busta.data(), nullptr);
            // Worker type and contribution type as the payslip gives them.
            std::string c(2048, '\0'), q(2048, ' ');
            char tipo[2] = {' ', ' '};
            if (lf::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), c.data(), lf::MODO_LEGGI, 0) ==
                    0 &&
                fnLeggiQualificaPeriodo(busta.data(), c.data(), q.data()) > 0 &&
                labor::svc5::fnLeggiTipoContribuzioneW32(busta.data(), 2, tipo, AZIENDA, 0, 0) >
                    0) {
                char tipoLavoratore =
                    fnCodiceTipoQualifica(c.data(), supplementari.data(), q.data());
                sbRegoleTipoContribuzione(busta.data(), &tipoLavoratore, tipo);
                dc[126] = tipoLavoratore;
                dc.replace(129, 2, tipo, 2);
            }
        }
        EXPECT_EQ(aggiungi("/usr/lav/0001/mtele", dc), 0);
        std::string r(LUNGHEZZA_LAVORO_TELE_R, '\0');
        r.replace(82, 7, dec7("5000.00"));
        r.replace(811, 7, dec7(contributo));
        EXPECT_EQ(fnAccessoRecordTeleR(AZIENDA, dc.data(), r.data(), 'C', ACCESSO_SCRIVI), 0);
        std::string r2(4096, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
        r2.replace(288, 7, dec7(contributi));
        r2.replace(330, 7, dec7(contributi));
        r2.replace(435, 7, dec7("5000.00"));
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_SCRIVI), 0);
        if (marcatore) {
            std::string ds = dc;
            ds.replace(0, 2, "DS");
            EXPECT_EQ(fnAccodaArchivioTempMtele(ds.data(), busta.data(), "mtele700"), 0);
        }
        return dc;
    }

    // A reconciliation record of the employee's month with one slot of the second list.
    static void riconciliazione(int anno, int mese, const char* codice, const char* valore) {
        std::string r(2048, '\0');
        std::memset(r.data() + 13, ' ', 160);
        std::memset(r.data() + 493, ' ', 160);
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, static_cast<int16_t>(anno));
        core::salvaInt16(r.data() + 3, static_cast<int16_t>(mese));
        core::salvaInt16(r.data() + 5, NUMERO_POSIZIONE);
        core::salvaInt16(r.data() + 11, DIPENDENTE);
        r.replace(493, 4, codice);
        r.replace(653, 7, dec7(valore));
        ASSERT_EQ(aggiungi("/usr/lav/0001/tele_ril", r), 0);
    }

    static std::string sgravio(const std::string& dc) {
        std::string r2(4096, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR2(AZIENDA, dc.data(), r2.data(), 'C', ACCESSO_LEGGI), 0);
        return importo(r2, 330);
    }

    static std::string acas(const std::string& par, const std::string& dc,
                            const char* codice = "ACAS") {
        auto v = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(v.get(), par.data(), dc.data());
        std::memcpy(v->Codice, codice, 4);
        if (fnLeggiVoceDM10Archivio(v.get()) != 1) return "none";
        sbCopiaImportoRecordSezione(v.get());
        return Dec::carica(v->Importo, 7).testo(2);
    }

    // The "DESU" items of tele_rv as "month/year amount identifier;".
    static std::string vociDESU() {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv"))
            if (r.compare(454, 4, "DESU") == 0)
                esito += std::to_string(core::caricaInt16(r.data() + 231)) + "/" +
                         std::to_string(core::caricaInt16(r.data() + 270)) + " " + importo(r, 147) +
                         " " + r.substr(458, 1) + ";";
        return esito;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string busta;
    const char* aliquotaLavoratore = "0";
    std::set<int> anniDipendente;
};

}  // namespace kal::filing::prova_sud
