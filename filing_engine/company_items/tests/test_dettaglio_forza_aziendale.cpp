// The detail of the average workforce of a month and position: the line of each worker of the
// declaration with the reason he counts or not, and the totals of full-time workers and of the
// part-time and intermittent percentages.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/dettaglio_forza_aziendale.hpp"
#include "filing_engine/company_items/dipendenti_sostituiti.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_forza_aziendale.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

namespace rfa = pds::riga_forza_aziendale;

// The desk's work archive of the detail: rows keyed by the worker code.
inline constexpr pds::Campo campiRiga[] = {rfa::RFA_CODICE_FISCALE};
// The key is a single part taken from the offset and length of RFA_CODICE_FISCALE, so it follows
// the descriptor if the row layout moves.
inline constexpr pds::ParteChiave chiaveRiga[] = {
    pds::parteTesto(rfa::RFA_CODICE_FISCALE.offset, rfa::RFA_CODICE_FISCALE.lunghezza)};
inline constexpr pds::Chiave chiaviRiga[] = {{false, chiaveRiga}};
// The record length comes from the full row descriptor, although only the key field is listed in
// campiRiga, so the name, surname and explanation fields fit in each row too.
inline constexpr pds::Tracciato tracciatoRiga{
    "lavoro", rfa::tracciato.lunghezza, campiRiga, chiaviRiga, 0, ""};

// Month and position are shared by the records written and by the calls under test; both sides
// must use the same values for a worker to belong to the declaration examined.
constexpr int ANNO = 2024, MESE = 3;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORO = "/usr/lav/0001/fzlavoro";

// One declared worker, filled positionally by the tests. The order of the fields therefore
// matters: a field inserted in the middle would shift the values of the existing braces, and
// reaching a late field means spelling out the defaults before it.
struct Lavoratore {
    std::string codice;
    // Must hold at least two characters, and three to set them all, because dichiara cuts it by
    // position and substr throws when the start lies past the end.
    std::string qualifiche = "   ";  // worker kind, part-time and fixed-term characters
    const char* contribuzione = "  ";
    int qualifica = 0;
    const char* partTime = "0";
    // Zero is a real value here, an intermittent worker with no percentage, which is why the
    // default has to be negative.
    const char* intermittente = "-1";  // negative: not intermittent
    char nonInForza = ' ';
    // Tells apart several records of one worker in the same month and position.
    int progressivo = 1;
};

// Builds the archives of company 1 and a work archive for every test, writes declarations into
// mtele, and reads the resulting lines back. The helpers are static and share state only through
// the archives on disk.
class DettaglioForzaAziendale : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        // The folder has to be there before mtele and the work archive are built inside it.
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"dip", "buste", "abuste", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"inps", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, POSIZIONE));
        // Gives code 5 a row in the table; the worker declared with qualifica 5 relies on it to be
        // reported as "contratto di inserimento".
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 5)
                                                                .testo("TQ_70", "C1")
                                                                .dati());
        const auto chiavi = pds::descrizioniChiavi(tracciatoRiga);
        ASSERT_EQ(isam::ais_build(LAVORO, 512, 0, chiavi.data(), 1, 'C'), 0);
    }

    // Writes one mtele record. The function returns void because ASSERT_EQ needs it; a failed
    // assertion leaves only this helper, and the calling test goes on.
    static void dichiara(const Lavoratore& l) {
        std::string r =
            prova::recordTele("mtele", "DC", ANNO, MESE, POSIZIONE, l.codice, l.progressivo);
        namespace mt = pds::mtele;
        char* m = r.data();
        // The surname is derived from the code, so righe() can check that each line carries the
        // surname of its own worker.
        pds::setTesto(m, mt::MT_COGNOME, l.codice + " COGNOME");
        pds::setTesto(m, mt::MT_NOME, "NOME");
        // The worker-kind, part-time and fixed-term characters.
        pds::setTesto(m, mt::MT_TIPO_LAVORATORE, l.qualifiche.substr(0, 1));
        pds::setTesto(m, mt::MT_PART_TIME, l.qualifiche.substr(1, 1));
        pds::setTesto(m, mt::MT_TEMPO_DETERMINATO, l.qualifiche.substr(2, 1));
        pds::setTesto(m, mt::MT_TIPO_CONTRIBUZIONE, l.contribuzione);
        pds::setIntero(m, mt::MT_QUALIFICA, l.qualifica);
        // The text must be a valid decimal, since the parsed result is dereferenced directly.
        pds::setDec(m, mt::MTDPERCPT, *core::Dec::daTesto(l.partTime));
        pds::setDec(m, mt::MT_IMPORTO_TIPI_GH, *core::Dec::daTesto(l.intermittente));
        pds::setTesto(m, mt::MT_TIPO_506, std::string(1, l.nonInForza));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r), 0);
    }

    // A leaver of the month counted as substituted by the workforce count.
    static void cessatoSostituito(const std::string& codice) {
        namespace dp = pds::dip;
        // The record starts as blanks at its full length, and only the fields set below differ
        // from that.
        std::string d(dp::tracciato.lunghezza, ' ');
        pds::setTesto(d.data(), dp::DIP_TIPO, "A");
        pds::setIntero(d.data(), dp::DIP_NUMERO, 40);
        pds::setIntero(d.data(), dp::DIP_ANNO, ANNO);
        pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, codice);
        pds::setTesto(d.data(), dp::DIP_CLASSE_LAVORATORE, "3");
        pds::setIntero(d.data(), dp::DIP_SOSTITUZIONE, 1);
        pds::setData(d.data(), dp::DIP_DATA_CESSAZIONE, core::numeroGiorno(ANNO, MESE, 15));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }

    // Worker code (trimmed) to the explanation of its line.
    static std::map<std::string, std::string> righe() {
        std::map<std::string, std::string> esito;
        for (const std::string& r : prova::tutti(LAVORO)) {
            std::string codice(pds::testo(r.data(), rfa::RFA_CODICE_FISCALE)),
                testo(pds::testo(r.data(), rfa::RFA_ESITO));
            // For an all-blank code find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole text is erased.
            codice.erase(codice.find_last_not_of(' ') + 1);
            // The explanation is cut at its first NUL; without one, erasing from size() leaves it
            // unchanged.
            testo.erase(testo.find('\0') == std::string::npos ? testo.size() : testo.find('\0'));
            // The 8 is the length of " COGNOME": for T1 the first 10 characters must be "T1
            // COGNOME". EXPECT is used because ASSERT cannot appear in a function that returns a
            // value.
            EXPECT_EQ(pds::testo(r.data(), rfa::RFA_COGNOME).substr(0, codice.size() + 8),
                      codice + " COGNOME")
                << "surname";
            EXPECT_EQ(pds::testo(r.data(), rfa::RFA_NOME).substr(0, 4), "NOME");
            esito[codice] = testo;
        }
        return esito;
    }
};

TEST_F(DettaglioForzaAziendale, UnaRigaPerLavoratoreConIlMotivo) {
    dichiara({"T1", "T  "});
    dichiara({"SFD", "SFD"});
    dichiara({"SFX", "SFX"});
    dichiara({"C73", "   ", "73"});
    dichiara({"INSERIMENTO", "   ", "  ", 5});
    dichiara({"NONINFORZA", "   ", "  ", 0, "0", "-1", 'S'});
    dichiara({"PT50", "   ", "  ", 0, "50"});
    dichiara({"INTERM0", "   ", "  ", 0, "0", "0"});
    dichiara({"INTERM25", "   ", "  ", 0, "0", "25.5"});
    // Two records of one worker: one line, from the first.
    dichiara({"DUE", "   ", "  ", 0, "0", "-1", ' ', 1});
    // The 40 percent must not show: the expected line is "Incluso", taken from the first record.
    dichiara({"DUE", "   ", "  ", 0, "40", "-1", ' ', 2});
    // The first record not in force and the second in force: the second is examined.
    dichiara({"SECONDO", "   ", "  ", 0, "0", "-1", 'S', 1});
    dichiara({"SECONDO", "   ", "  ", 0, "30", "-1", ' ', 2});
    dichiara({"SOSTITUITO"});
    // The code is padded to 16 characters, and the lookup at the end of the test uses the same
    // padded form.
    cessatoSostituito("SOSTITUITO      ");
    ASSERT_EQ(
        fnDettaglioNumLav_ForzaAziendale_Elabora(LAVORO, prova::AZIENDA, ANNO, MESE, POSIZIONE, 1),
        0);
    // The maps must match exactly, so SOSTITUITO, absent here, must produce no line. SFX is
    // included although it shares S and F with SFD: the three characters count together, whereas T
    // alone excludes T1.
    const std::map<std::string, std::string> attese = {
        {"T1", "Escluso per: Qualifica1='T'"},
        {"SFD", "Escluso per: Qualifica1='S' / Qualifica2='F' / Qualifica3='D'"},
        {"SFX", "Incluso"},
        {"C73", "Escluso per: Tipo contribuzione=\"73\""},
        {"INSERIMENTO", "Escluso per: contratto di inserimento"},
        {"NONINFORZA", "Escluso per: Lavoratore non in forza"},
        {"PT50", "% part-time = 50,00"},
        {"INTERM0", "Escluso per: intermittente senza buste nel semestre prec."},
        {"INTERM25", "% intermittente = 25,50"},
        {"DUE", "Incluso"},
        {"SECONDO", "% part-time = 30,00"},
    };
    EXPECT_EQ(righe(), attese);
    EXPECT_EQ(fnEsisteDipSost("SOSTITUITO      "), 0) << "the list lives for one call";
}

// With 0 as last argument T1 gets no line at all and contribution type 73 no longer excludes,
// while the worker not in force is still listed with his reason.
TEST_F(DettaglioForzaAziendale, DettaglioBreve) {
    dichiara({"T1", "T  "});
    dichiara({"NONINFORZA", "   ", "  ", 0, "0", "-1", 'S'});
    dichiara({"C73", "   ", "73"});
    ASSERT_EQ(
        fnDettaglioNumLav_ForzaAziendale_Elabora(LAVORO, prova::AZIENDA, ANNO, MESE, POSIZIONE, 0),
        0);
    const std::map<std::string, std::string> attese = {
        {"NONINFORZA", "Escluso per: Lavoratore non in forza"}, {"C73", "Incluso"}};
    EXPECT_EQ(righe(), attese);
}

TEST_F(DettaglioForzaAziendale, ArchiviMancanti) {
    dichiara({"A1"});
    // Without the work archive the lines are lost and the walk ends normally.
    EXPECT_EQ(fnDettaglioNumLav_ForzaAziendale_Elabora("/usr/lav/0001/manca", prova::AZIENDA, ANNO,
                                                       MESE, POSIZIONE, 1),
              0);
    testing::PromptScriptato prompt;
    // Two rounds, one for each of the two calls on company 2, whose archives SetUp does not
    // create. Each call reports dip first and then mtele.
    for (int chiamata = 0; chiamata < 2; ++chiamata)
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/dip")
            .atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/mtele");
    EXPECT_EQ(fnDettaglioNumLav_ForzaAziendale_Elabora(LAVORO, 2, ANNO, MESE, POSIZIONE, 1), -1);
    // The buffers are left uninitialised, so the zero checks prove that the totals are written
    // even when the archives cannot be opened. This call then returns 0, where the detail returns
    // -1.
    char totale[7], parziale[7];
    EXPECT_EQ(
        fnDettaglioNumLav_ForzaAziendale_CalcolaTotali(2, ANNO, MESE, POSIZIONE, totale, parziale),
        0);
    EXPECT_TRUE(core::Dec::carica(totale, 7).zero());
    EXPECT_TRUE(core::Dec::carica(parziale, 7).zero());
}

TEST_F(DettaglioForzaAziendale, Totali) {
    struct Caso {
        std::vector<Lavoratore> lavoratori;
        const char *totale, *parziale;
        int esito;
    };
    // Part-time and intermittent percentages are summed together before the division. 1.4999 gives
    // 1 and 1.9999 gives 2, but a sum above zero never drops to 0, as the single 30 percent worker
    // shows. In the last case everybody is excluded, so both totals are zero and the result is 0
    // instead of 1.
    const Caso casi[] = {
        {{{"F1"},
          {"F2"},
          {"P1", "   ", "  ", 0, "50"},
          {"P2", "   ", "  ", 0, "50"},
          {"P3", "   ", "  ", 0, "50"}},
         "2.00",
         "1.00",
         1},                                                  // (150 - 0.01) / 100 = 1.4999
        {{{"P1", "   ", "  ", 0, "30"}}, "0.00", "1.00", 1},  // 0.2999 raised to 1
        {{{"P1", "   ", "  ", 0, "50"},
          {"P2", "   ", "  ", 0, "50"},
          {"P3", "   ", "  ", 0, "50"},
          {"I1", "   ", "  ", 0, "0", "50"}},
         "0.00",
         "2.00",
         1},  // 1.9999
        {{{"T1", "T  "}, {"N1", "   ", "  ", 0, "0", "-1", 'S'}, {"C1", "   ", "73"}},
         "0.00",
         "0.00",
         0},
    };
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        for (Lavoratore l : casi[i].lavoratori)
            dichiara(l);
        char totale[7], parziale[7];
        // EXPECT rather than ASSERT, so that a failing case still reaches the clean-up below and
        // the following cases are not disturbed. P1 recurs in the first three cases and would
        // otherwise add to the sums of the next one.
        EXPECT_EQ(fnDettaglioNumLav_ForzaAziendale_CalcolaTotali(prova::AZIENDA, ANNO, MESE,
                                                                 POSIZIONE, totale, parziale),
                  casi[i].esito)
            << i;
        EXPECT_EQ(core::Dec::carica(totale, 7).testo(2), casi[i].totale) << i;
        EXPECT_EQ(core::Dec::carica(parziale, 7).testo(2), casi[i].parziale) << i;
        // The next case starts from an empty declaration.
        for (const std::string& r : prova::tutti("/usr/lav/0001/mtele")) {
            // The archive is opened and closed around each deletion, so no handle stays open when
            // dichiara writes the next case.
            const int fd = isam::isamoo("/usr/lav/0001/mtele", 'u', 'm');
            isam::isamdr(fd, r.data());
            isam::isamcl(fd);
        }
    }
}

}  // namespace
}  // namespace kal::filing
