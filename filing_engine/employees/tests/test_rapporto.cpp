/*
 * Checks how a worker's employment relationship is read from payroll records and turned into
 * codes: event letter and dates, part-time type, contract type, and the payslip that represents
 * the current relationship. The archive tests store records first and then pass in-memory payslip,
 * employee or parameter records to the function, so a record that is passed need not be stored.
 * The two payslip searches return 1 when they find something, 0 when they don't and -1 when buste
 * can't be opened. Fixtures that need an archive create it in SetUp, after the base class has done
 * its own setup.
 */
#include <cstring>
#include <string>

#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

TEST(CodiceEventoRapporto, LetteraInCodiceDellaDenuncia) {
    // A, B, C and Z all become '3' and a blank, while E and S keep their letter after the '3'. D
    // and the blank have no code.
    const struct {
        char lettera;
        const char* atteso;
    } casi[] = {{'A', "3 "}, {'B', "3 "}, {'C', "3 "}, {'Z', "3 "},
                {'E', "3E"}, {'S', "3S"}, {'D', "xx"}, {' ', "xx"}};
    for (const auto& c : casi) {
        // Filled with 'x' so that an untouched destination shows: for 'D' and ' ' the expected
        // "xx" means that nothing was written.
        char destinazione[2] = {'x', 'x'};
        fnCodiceEventoRapporto(c.lettera, destinazione);
        EXPECT_EQ(std::string(destinazione, 2), c.atteso) << c.lettera;
    }
    // The code is two bytes with no terminator, so the string is built with an explicit length of
    // 2.
    char cessazione[2];
    sbCopiaCodiceCessazione("1A", cessazione);
    EXPECT_EQ(std::string(cessazione, 2), "1A");
}

class EventoMesePrecedente : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        // This archive is created here and not by FixturePaghe. A later test runs on the plain
        // FixturePaghe and relies on buste being absent there.
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    }
    static std::string conEvento(int anno, int dipendente, int mese, char genere, int numero,
                                 char lettera, int32_t data1, int32_t data2) {
        auto b = busta(anno, dipendente, mese, genere, numero);
        b.testo("BU_LETTERA_EVENTO", std::string(1, lettera));
        // Both dates go in as day numbers, the form in which the function hands them back, so the
        // tests compare them as plain integers.
        b.record().setData(pds::buste::BU_DATA_EVENTO, data1);
        b.record().setData(pds::buste::BU_DATA_EVENTO_2, data2);
        return b.dati();
    }
};

TEST_F(EventoMesePrecedente, UltimaLetteraValidaInOrdineDiChiave) {
    const int32_t d1 = giorno(2024, 2, 1), d2 = giorno(2024, 2, 29);
    // Both this 'E' of kind A and the next 'S' of kind B are accepted letters. Kind B follows kind
    // A in the key, so 'S' is the last one met and the one expected.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", conEvento(2024, 5, 2, 'A', 0, 'E', d1, d2));
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", conEvento(2024, 5, 2, 'B', 0, 'S', d1, d2));
    // Letters outside the list, kinds other than A and B, other employees, later months.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", conEvento(2024, 5, 2, 'B', 1, 'D', d1, d1));
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", conEvento(2024, 5, 2, 'C', 0, 'Z', d1, d1));
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", conEvento(2024, 6, 2, 'B', 0, 'Z', d1, d1));
    // Month 4 lies after the March payslip being asked about. The walk has to stop at the own
    // month, or this 'Z' would replace the 'S'.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", conEvento(2024, 5, 4, 'B', 0, 'Z', d1, d1));
    const std::string marzo = busta(2024, 5, 3, 'B').dati();
    // The outputs start with values that no case expects, so an output that the function leaves
    // alone fails the checks.
    char lettera = 'x';
    int32_t p = -1, s = -1;
    EXPECT_EQ(fnLeggiEventoBustaMesePrecedente(marzo.data(), &lettera, &p, &s), 1);
    EXPECT_EQ(lettera, 'S');
    EXPECT_EQ(p, d1);
    EXPECT_EQ(s, d2);
}

TEST_F(EventoMesePrecedente, NessunaLetteraLasciaUsciteVuote) {
    // The rejected 'D' carries the dates 5 and 6. The outputs must still come back as blank and
    // zeros, so dates may be taken over only together with an accepted letter.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste", conEvento(2024, 5, 2, 'B', 0, 'D', 5, 6));
    const std::string marzo = busta(2024, 5, 3, 'B').dati();
    char lettera = 'x';
    int32_t p = -1, s = -1;
    EXPECT_EQ(fnLeggiEventoBustaMesePrecedente(marzo.data(), &lettera, &p, &s), 0);
    EXPECT_EQ(lettera, ' ');
    EXPECT_EQ(p, 0);
    EXPECT_EQ(s, 0);
}

// In January the previous month is December of the year before, and the January payslips of the
// employee lie after those of every other employee of December: both months are read.
TEST_F(EventoMesePrecedente, GennaioLeggeDicembreEGennaio) {
    const int32_t dic = giorno(2023, 12, 31), gen = giorno(2024, 1, 10);
    kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                 conEvento(2023, 5, 12, 'B', 0, 'E', dic, dic));
    // In key order this record of employee 6 lies between the December and the January payslips of
    // employee 5. Its 'A' must be passed over.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                 conEvento(2023, 6, 12, 'B', 0, 'A', dic, dic));
    // The January payslip exists only in memory at this point, so the first search finds nothing
    // in the own month and answers with December's 'E'.
    const std::string gennaio = busta(2024, 5, 1, 'B').dati();
    char lettera;
    int32_t p, s;
    EXPECT_EQ(fnLeggiEventoBustaMesePrecedente(gennaio.data(), &lettera, &p, &s), 1);
    EXPECT_EQ(lettera, 'E');
    EXPECT_EQ(s, dic);
    // Once January has a stored payslip, its 'C' comes after December's 'E' in the walk and
    // replaces it, together with the date.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                 conEvento(2024, 5, 1, 'A', 0, 'C', gen, gen));
    EXPECT_EQ(fnLeggiEventoBustaMesePrecedente(gennaio.data(), &lettera, &p, &s), 1);
    EXPECT_EQ(lettera, 'C');
    EXPECT_EQ(s, gen);
}

// The own month is read from kind A number 0 on, whether its walk starts where the previous
// month's stopped or from its own key: a payslip numbered below 0 is not the month's.
TEST_F(EventoMesePrecedente, MesePropioDallaChiaveAZero) {
    const int32_t feb = giorno(2024, 2, 10), mar = giorno(2024, 3, 10);
    kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                 conEvento(2024, 5, 2, 'B', 0, 'E', feb, feb));
    // Same year, month and employee as the payslip asked about, but number -1 sorts before kind A
    // number 0, where the month's range begins.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                 conEvento(2024, 5, 3, 'A', -1, 'S', mar, mar));
    const std::string marzo = busta(2024, 5, 3, 'B').dati();
    char lettera;
    int32_t p, s;
    EXPECT_EQ(fnLeggiEventoBustaMesePrecedente(marzo.data(), &lettera, &p, &s), 1);
    EXPECT_EQ(lettera, 'E') << "number -1 lies before the month's key";
    // Number 0 of kind B is inside the month's range, so this letter takes over from February's
    // 'E'.
    kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                 conEvento(2024, 5, 3, 'B', 0, 'C', mar, mar));
    EXPECT_EQ(fnLeggiEventoBustaMesePrecedente(marzo.data(), &lettera, &p, &s), 1);
    EXPECT_EQ(lettera, 'C');
    EXPECT_EQ(p, mar);
}

TEST_F(FixturePaghe, RicercheBusteSenzaArchivioMostranoLErrore) {
    testing::PromptScriptato prompt;
    // Two identical messages are expected because each of the two searches below opens buste
    // itself and reports its own failure.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste")
        .atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    const std::string b = busta(2024, 5, 3, 'B').dati();
    char lettera = 'x';
    int32_t p = -1, s = -1;
    EXPECT_EQ(fnLeggiEventoBustaMesePrecedente(b.data(), &lettera, &p, &s), -1);
    // Even when the archive can't be opened, the letter is blanked rather than left at 'x'.
    EXPECT_EQ(lettera, ' ');
    const std::string d = testing::CostruttoreRecord("dip").intero("DIP_NUMERO", 5).dati();
    const std::string par = parametri(2024, 3);
    EXPECT_EQ(fnCercaUltimaBustaRapportoCorrente(par.data(), d.data(), 2024, nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(CodiceRapportoPT_FT, TipoPartTimeDelDipendente) {
    // The employee's type counts only when the payslip says 'P': 'V' and 'M' then replace it,
    // while 'O' and a blank leave 'P'. A payslip with 'F' gives 'F' whatever the employee record
    // holds.
    const struct {
        char busta, dipendente, atteso;
    } casi[] = {{'P', 'O', 'P'}, {'P', 'V', 'V'}, {'P', 'M', 'M'},
                {'P', ' ', 'P'}, {'F', 'V', 'F'}, {'F', 'M', 'F'}};
    for (const auto& c : casi) {
        const std::string b = testing::CostruttoreRecord("buste")
                                  .testo("BU_PART_TIME", std::string(1, c.busta))
                                  .dati();
        const std::string d = testing::CostruttoreRecord("dip")
                                  .testo("DIP_PART_TIME_TIPO", std::string(1, c.dipendente))
                                  .dati();
        EXPECT_EQ(fnCodificaTipoRapportoPT_FT(b.data(), d.data(), AZIENDA), c.atteso)
            << c.busta << c.dipendente;
    }
}

class CodiceRapportoInd_Det : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
        // Qualification 1 is the one row in the table, so the payslips below with qualification 9
        // refer to a missing one.
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
    }
};

TEST_F(CodiceRapportoInd_Det, ApprendistiECodiceImposto) {
    struct Caso {
        const char* nome;
        int anno;
        int qualifica;
        bool conConguaglio;
        char classe;
        // Goes into AB_TIPO_CONTRIBUZIONE, and the next field into AB_CODICE_RAPPORTO, of the
        // adjustment record.
        const char* codice228;
        char codice119;
        char atteso;
    };
    // The cases give the precedence. An imposed 'X' wins over apprentice class '6', and either
    // class '6' or code "82" alone gives 'A'. A missing qualification, the year 2012 or a null
    // adjustment record gives a blank, the last two even with all three codes set.
    const Caso casi[] = {
        {"qualifica mancante", 2024, 9, true, ' ', "  ", ' ', ' '},
        {"classe apprendista", 2024, 1, true, '6', "  ", ' ', 'A'},
        {"codice apprendista", 2024, 1, true, ' ', "82", ' ', 'A'},
        {"codice imposto", 2024, 1, true, '6', "  ", 'X', 'X'},
        {"fino al 2012", 2012, 1, true, '6', "82", 'X', ' '},
        {"senza dati di conguaglio", 2024, 1, false, '6', "82", 'X', ' '},
    };
    for (const Caso& c : casi) {
        const std::string b = busta(c.anno, 5, 3, 'B').intero("BU_QUALIFICA", c.qualifica).dati();
        const std::string d = testing::CostruttoreRecord("dip")
                                  .testo("DIP_CLASSE_LAVORATORE", std::string(1, c.classe))
                                  .dati();
        const std::string dipa(2048, ' ');
        std::string nc(2048, ' ');
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, c.codice228);
        pds::setTesto(nc.data(), pds::abuste::AB_CODICE_RAPPORTO, std::string(1, c.codice119));
        EXPECT_EQ(fnCodificaTipoRapportoInd_Det(AZIENDA, c.anno, d.data(), dipa.data(), b.data(),
                                                c.conConguaglio ? nc.data() : nullptr),
                  c.atteso)
            << c.nome;
    }
}

// Within a payslip's computation the code is asked again with the same records: a change of any
// byte the code reads, or another payslip's records, gives the code worked out afresh.
TEST_F(CodiceRapportoInd_Det, MemoriaDellaBustaSoloPerGliStessiDati) {
    std::string b = busta(2024, 5, 3, 'B').intero("BU_QUALIFICA", 1).dati();
    b.resize(2048, ' ');
    std::string d =
        testing::CostruttoreRecord("dip").testo("DIP_CLASSE_LAVORATORE", "6").dati();
    std::string dipa(2048, ' ');
    std::string nc(2048, ' ');
    // The cases below change the records in place, so untouched copies are kept to start each case
    // from the same data.
    const std::string bustaOriginale = b, dipOriginale = d, ncOriginale = nc;
    struct Caso {
        const char* nome;
        // A plain function pointer is enough because the lambdas capture nothing. They work on the
        // strings passed in, which keeps the buffers at the same addresses.
        void (*cambia)(std::string& b, std::string& d, std::string& dipa, std::string& nc);
    };
    const Caso casi[] = {
        {"stessi dati", [](std::string&, std::string&, std::string&, std::string&) {}},
        {"classe del dipendente",
         [](std::string&, std::string& d, std::string&, std::string&) {
             pds::setTesto(d.data(), pds::dip::DIP_CLASSE_LAVORATORE, " ");
         }},
        {"tipo lavoratore dei dati ulteriori",
         [](std::string&, std::string&, std::string& dipa, std::string&) {
             pds::setTesto(dipa.data(), pds::dipa::DA_TIPO_LAVORATORE, "Z");
         }},
        {"codice imposto nei dati di conguaglio",
         [](std::string&, std::string&, std::string&, std::string& nc) {
             pds::setTesto(nc.data(), pds::abuste::AB_CODICE_RAPPORTO, "X");
         }},
        {"qualifica della busta",
         [](std::string& b, std::string&, std::string&, std::string&) {
             // Qualification 9 isn't in tabqu, so the answer has to change from 'A' although the
             // other records are the same.
             pds::setIntero(b.data(), pds::buste::BU_QUALIFICA, 9);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        b = bustaOriginale;
        d = dipOriginale;
        dipa.assign(2048, ' ');
        nc = ncOriginale;
        // The memory is tied to the addresses of this payslip and adjustment record. The first
        // call fills it with 'A'; the change is then made in the same buffers, so matching
        // addresses alone can't justify reusing the answer.
        MemoriaRapportoBusta memoria(b.data(), nc.data());
        EXPECT_EQ(fnCodificaTipoRapportoInd_Det(AZIENDA, 2024, d.data(), dipa.data(), b.data(),
                                                nc.data()),
                  'A');
        c.cambia(b, d, dipa, nc);
        const char nellaBusta = fnCodificaTipoRapportoInd_Det(AZIENDA, 2024, d.data(), dipa.data(),
                                                              b.data(), nc.data());
        // A memory built on null pointers matches no payslip, so the next call works the code out
        // anew and gives the reference value for the comparison.
        MemoriaRapportoBusta altra(nullptr, nullptr);
        EXPECT_EQ(nellaBusta, fnCodificaTipoRapportoInd_Det(AZIENDA, 2024, d.data(), dipa.data(),
                                                            b.data(), nc.data()));
    }
    // Another year, or a copy of the payslip in another buffer, is not the payslip in work.
    MemoriaRapportoBusta memoria(b.data(), nc.data());
    // The memory above already holds the addresses of b and nc. The restored strings have the same
    // length as the old ones, so they must go into the existing buffers and not move them.
    b = bustaOriginale;
    d = dipOriginale;
    nc = ncOriginale;
    EXPECT_EQ(fnCodificaTipoRapportoInd_Det(AZIENDA, 2024, d.data(), dipa.data(), b.data(),
                                            nc.data()),
              'A');
    // The records are unchanged and 'A' was just given for 2024. The year must count as part of
    // the question, because 2012 gives a blank.
    EXPECT_EQ(fnCodificaTipoRapportoInd_Det(AZIENDA, 2012, d.data(), dipa.data(), b.data(),
                                            nc.data()),
              ' ');
    // Same bytes at another address. With the employee's class now blanked, asking through the
    // copy and through the original must give the same code.
    const std::string copia = b;
    pds::setTesto(d.data(), pds::dip::DIP_CLASSE_LAVORATORE, " ");
    EXPECT_EQ(fnCodificaTipoRapportoInd_Det(AZIENDA, 2024, d.data(), dipa.data(), copia.data(),
                                            nc.data()),
              fnCodificaTipoRapportoInd_Det(AZIENDA, 2024, d.data(), dipa.data(), b.data(),
                                            nc.data()));
}

class RapportoCorrente : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    }
    // A payslip of the relationship hired on 2020-01-01, current ('5' at 218) unless told.
    void aggiungiBusta(int anno, int mese, char genere, char stato = '5',
                       int assunzioneAnno = 2020) {
        kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                     busta(anno, 5, mese, genere)
                                         .testo("BU_STATO_RAPPORTO", std::string(1, stato))
                                         .data("BU_DATA_ASSUNZIONE", assunzioneAnno, 1, 1)
                                         .dati());
    }
    // Searches for the relationship hired on 2020-01-01. Pass null for `trovata` when just the
    // return value matters; otherwise give it room for a whole payslip record, 2048 bytes here.
    int cerca(int annoRun, int meseRun, char* trovata) {
        const std::string d = testing::CostruttoreRecord("dip")
                                  .intero("DIP_NUMERO", 5)
                                  .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                                  .dati();
        const std::string p = parametri(annoRun, meseRun);
        return fnCercaUltimaBustaRapportoCorrente(p.data(), d.data(), annoRun, trovata);
    }
};

TEST_F(RapportoCorrente, AnnoPiuRecenteMesePiuBasso) {
    // For March 2024 each payslip of 2024 fails one condition, so the search falls back to 2023.
    // There month 2 wins over month 6 although it was stored second and is of the other kind.
    aggiungiBusta(2023, 6, 'B');
    aggiungiBusta(2023, 2, 'A');
    aggiungiBusta(2024, 4, 'B');             // after the declaration month
    aggiungiBusta(2024, 1, 'B', '2');        // not of the current relationship
    aggiungiBusta(2024, 2, 'B', '5', 2019);  // another hiring date
    aggiungiBusta(2024, 1, 'C');             // another kind
    char b[2048];
    ASSERT_EQ(cerca(2024, 3, b), 1);
    EXPECT_EQ(pds::intero(b, pds::buste::BU_ANNO), 2023);
    EXPECT_EQ(pds::intero(b, pds::buste::BU_MESE), 2);
    // With April as the declaration month, the payslip of April 2024 qualifies, and the more
    // recent year comes before 2023.
    ASSERT_EQ(cerca(2024, 4, b), 1);
    EXPECT_EQ(pds::intero(b, pds::buste::BU_MESE), 4);
    // The stored payslips are all later than 2022, so the result is 0 and there is nothing to copy
    // out.
    EXPECT_EQ(cerca(2022, 12, nullptr), 0);
}

}  // namespace
}  // namespace kal::filing
