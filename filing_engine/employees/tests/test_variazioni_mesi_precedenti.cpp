// The earlier-month variation records from the reworking payslips: the months walked, the
// payslips used and the variation record written for a further progressive.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/variazioni_mesi_precedenti.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;

// Position, worker and employee number are shared by the payslips and the declaration records
// built here, so that a payslip can be matched to its worker's declaration.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* CF = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;

namespace bu = pds::buste;
namespace tr = pds::tele_r;

// The key of the employee's payslip of (mese, anno) of kind `genere`.
void chiaveBusta(std::string& b, int anno, int mese, char genere) {
    *pds::posto(b.data(), bu::BU_TIPO) = 'B';
    // The payslip number is not set here. Those who store the record must set BU_NUMERO
    // themselves, and can overwrite the employee afterwards to obtain somebody else's payslip.
    pds::setIntero(b.data(), bu::BU_ANNO, anno);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    *pds::posto(b.data(), bu::BU_GENERE) = genere;
}

// Sets up the folders of company 1 without any archive in them, plus the records passed in memory:
// a base payslip and a declaration record, both of March 2022. Tests that need archives create
// them in a derived fixture; the others check what happens when they cannot be opened.
class VariazioniMesiPrecedenti : public ::testing::Test {
  protected:
    VariazioniMesiPrecedenti() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001"})
            radice.cartellaDati(c);
        // EXPECT_ and not ASSERT_, because a fatal check returns from the function and a
        // constructor does not allow that.
        EXPECT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        chiaveBusta(busta, 2022, 3, 'B');
    }

    // An 'M' payslip of February 2021 whose single CIG event refers to March 2022.
    static std::string bustaM(char tipo) {
        // tipo is the only difference between the payslips of the tests: '1' is used for the
        // variation, '2' is passed over.
        std::string m(2048, ' ');
        chiaveBusta(m, 2021, 2, 'M');
        pds::setIntero(m.data(), bu::BU_NUMERO, 0);
        *pds::posto(m.data(), bu::BU_TIPO_EVENTO_M) = tipo;
        pds::setTesto(m.data(), bu::BU_CODICE_AUTORIZZAZIONE_CIG, "MV6");
        pds::setTesto(m.data(), bu::BU_AUTORIZZAZIONE_CIG, "EVENTO-1");
        pds::setData(m.data(), bu::BU_INIZIO_AUTORIZZAZIONE_CIG, core::numeroGiorno(2021, 2, 1));
        pds::setData(m.data(), bu::BU_FINE_AUTORIZZAZIONE_CIG, core::numeroGiorno(2021, 2, 10));
        // The event lies in the payslip of February 2021 but refers to 2022/3, the month of the
        // run. This reference is what makes the earlier month a variation of the present
        // declaration.
        pds::setIntero(m.data(), bu::BU_ANNO_AUTORIZZAZIONE_CIG, 2022);
        pds::setIntero(m.data(), bu::BU_MESE_AUTORIZZAZIONE_CIG, 3);
        return m;
    }

    // Runs the whole walk over the earlier months with the records of the fixture. The run's
    // period comes only from parametri, so a test can change it without rebuilding the rest.
    int variazioni(const std::string& parametri) {
        return fnVariazioniMesiPrecedenti(parametri.data(), azienda.data(), dipendente.data(),
                                          nullptr, -1, mtele.data(), busta.data(), altri.data(),
                                          voci.data());
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string busta = std::string(2048, ' ');
    std::string altri = std::string(2048, ' ');
    // Zeros and not blanks, which makes it an empty list of items.
    std::string voci = std::string(2048, '\0');
    // Exists only in memory; nothing has been stored in an mtele archive at this point.
    std::string mtele = prova::recordTele("mtele", "DC", 2022, 3, POSIZIONE, CF);
};

TEST_F(VariazioniMesiPrecedenti, MesiPercorsiDalFebbraio2020) {
    // Without "buste" every month walked shows the opening error once.
    struct Caso {
        // mesi is the number of months expected. For 2022/3 it is 11 of 2020 from February on, 12
        // of 2021 and the 2 before March, 25 in all. For 2021/1 only the 11 of 2020 count, and for
        // 2020/12 again 11. A run of 2019 lies before the start and walks none.
        int anno, mese, mesi;
    } casi[] = {{2020, 12, 11}, {2022, 3, 25}, {2021, 1, 11}, {2019, 12, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.anno * 100 + c.mese);
        // Each case has a prompt of its own, so the messages of one run are not added to those of
        // the next.
        kal::testing::PromptScriptato conta;
        // One expected error for each month: the number of messages is how the test measures the
        // length of the walk.
        for (int k = 0; k < c.mesi; ++k)
            conta.atteso(GenereMessaggio::Errore, "Errore <");
        // The walk returns 0 although no month could be read: a failed opening is reported and
        // does not stop the months that follow.
        EXPECT_EQ(variazioni(prova::parametri(c.anno, c.mese)), 0);
        // If fewer months were walked, some expected messages would be left over here.
        EXPECT_TRUE(conta.esaurito());
        // The script matches only the beginning of the error, so the full text is checked here to
        // make sure that it was "buste" that did not open.
        for (const auto& m : conta.mostrati())
            EXPECT_NE(m.testo.find("in apertura archivio: buste"), std::string::npos) << m.testo;
    }
}

TEST_F(VariazioniMesiPrecedenti, BusteCheNonSiAprono) {
    // Both functions receive the window as a bare pointer, so the vector must have its full number
    // of rows, RIGHE_FINESTRA.
    std::vector<RigaEvento> righe(RIGHE_FINESTRA);
    const std::string par = prova::parametri(2022, 3);
    int flag = 0;
    // A base payslip without linked payslips does not look for them.
    *pds::posto(busta.data(), bu::BU_MALATTIA) = 'N';
    // No message has been scripted yet. With 'N' the function has to return before it tries to
    // open the payslips, and so shows nothing.
    EXPECT_EQ(fnEventiBusteMCollegate(righe.data(), par.data(), azienda.data(), dipendente.data(),
                                      busta.data(), altri.data(), voci.data(), &flag),
              0);
    *pds::posto(busta.data(), bu::BU_MALATTIA) = 'S';
    // From here on the two calls that follow each try to open "buste" and fail, which gives two
    // messages. They have to be scripted before the first of the calls.
    prompt.atteso(GenereMessaggio::Errore, "Errore <")
        .atteso(GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(fnEventiBusteMCollegate(righe.data(), par.data(), azienda.data(), dipendente.data(),
                                      busta.data(), altri.data(), voci.data(), &flag),
              0);
    // The same failure is reported differently by the two functions: the search for linked
    // payslips returns 0, as if there were none, while the search of a month returns -1. The
    // arguments are the month, 5, and then the year.
    EXPECT_EQ(fnCercaBusteBMese(righe.data(), par.data(), azienda.data(), dipendente.data(),
                                busta.data(), 5, 2021, &flag),
              -1);
    // The flag must not be raised by a month that could not be read.
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(prompt.esaurito());
}

// The worker's declaration of February 2021 and three 'RP' records of March 2022 for other
// months: a variation of February 2021 gets the progressive 4 and is written at once as the
// worker's record 'C' of index 4.
class VariazioneDaBusteM : public VariazioniMesiPrecedenti {
  protected:
    // The base fixture's constructor has already run, so the folders exist and the archives can be
    // created in them.
    VariazioneDaBusteM() {
        prova::creaDaModello("tele_r");
        prova::creaDaModello("mtele");
        // The three records refer to June, July and August 2021 (5 + indice). None of them is
        // February, so the variation cannot reuse one of their numbers and takes the next free
        // one, 4.
        for (int indice : {1, 2, 3}) {
            std::string rp = prova::recordTele("tele_r", "RP", 2022, 3, POSIZIONE, CF, 1, indice);
            pds::setIntero(rp.data(), tr::TR_ANNO_RIFERIMENTO, 2021);
            pds::setIntero(rp.data(), tr::TR_MESE_RIFERIMENTO, 5 + indice);
            EXPECT_EQ(prova::aggiungi("/usr/lav/0001/tele_r", rp), 0);
        }
        // The worker's own records of the earlier month, the one the variation is about. They are
        // of 2021, which recordC uses to keep them apart from what the run writes.
        EXPECT_EQ(prova::aggiungi("/usr/lav/0001/tele_r",
                                  prova::recordTele("tele_r", "RC", 2021, 2, POSIZIONE, CF, 1, 1)),
                  0);
        EXPECT_EQ(prova::aggiungi("/usr/lav/0001/mtele",
                                  prova::recordTele("mtele", "DC", 2021, 2, POSIZIONE, CF)),
                  0);
        // The payslip archive is created empty; each test adds the one payslip it examines.
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
    }

    // Reads back only the worker records of 2022. The "RP" records fail the test on the type and
    // the "RC" of February 2021 fails the one on the year, so the result is empty until the run
    // has written something.
    static std::vector<std::string> recordC() {
        std::vector<std::string> c;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_r"))
            if (pds::testo(r.data(), tr::TR_TIPO) == "RC" &&
                pds::intero(r.data(), tr::TR_ANNO) == 2022)
                c.push_back(r);
        return c;
    }

    // Processes February 2021 alone, month before year in the last arguments. flag says whether
    // the month had payslips to use, and is on unless a test turns it off.
    int esegui(int flag = 1) {
        return fnRecordVariazioneDaBusteM(
            righe.data(), par.data(), azienda.data(), dipendente.data(), nullptr, -1, mtele.data(),
            prima.data(), busta.data(), altri.data(), voci.data(), 2, 2021, flag);
    }

    std::string par = prova::parametri(2022, 3);
    // A separate zero-filled buffer, handed over next to the month's mtele record.
    std::vector<char> prima = std::vector<char>(2048, '\0');
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
};

// A return value of 0 does not mean that something was written, so the archive is checked as well.
TEST_F(VariazioneDaBusteM, BustaDiTipo2NonUsata) {
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", bustaM('2')), 0);
    EXPECT_EQ(esegui(), 0);
    EXPECT_TRUE(recordC().empty());
}

// The payslip is the same as in the next test, where it does produce a record. Only the flag
// differs, so it is the flag that keeps the payslip from being used.
TEST_F(VariazioneDaBusteM, SenzaFlagDelMeseNienteUsato) {
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", bustaM('1')), 0);
    EXPECT_EQ(esegui(0), 0);
    EXPECT_TRUE(recordC().empty());
}

TEST_F(VariazioneDaBusteM, VariazioneUlterioreScrittaConIlSuoProgressivo) {
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", bustaM('1')), 0);
    // The earlier month's mtele record cannot be written without the open mtele: the payslip
    // ends there, after its variation record.
    prompt.atteso(GenereMessaggio::Errore, "tele_cg").atteso(GenereMessaggio::Errore, "mtele");
    // The return value is 0 in spite of the two errors scripted above. The variation record is
    // written before them and must still be there afterwards.
    EXPECT_EQ(esegui(), 0);
    const auto c = recordC();
    ASSERT_EQ(c.size(), 1u);
    // 1, 2 and 3 are taken by the 'RP' records of the fixture.
    EXPECT_EQ(pds::intero(c[0].data(), tr::TR_PROGRESSIVO_2), 4);
    // The section indicators at indexes 21 and 22 must be set in both series. The failing index is
    // printed with the message.
    for (int i : {21, 22}) {
        EXPECT_EQ(*pds::posto(c[0].data(), tr::TR_INDICATORI_SEZIONE, i), 'S') << i;
        EXPECT_EQ(*pds::posto(c[0].data(), tr::TR_INDICATORI_SEZIONE_2, i), 'S') << i;
    }
    EXPECT_EQ(pds::testo(c[0].data(), tr::TR_LAVORATORE), CF);
}

// A run of March 2023: the worker's base payslip of February 2022 links a reworking payslip
// whose CIG event refers to March 2023. No payslip lies in 2020; another employee's of 2021 is
// where the walk of 2020 stops, past the worker's 2021: the walk of 2022 still finds his.
class VariazioniDopoAnniSenzaBuste : public VariazioniMesiPrecedenti {
  protected:
    // Builds the whole chain that the walk has to follow: a base payslip of February 2022, the
    // reworking payslip linked to it, and the pay items and other data stored under the base
    // payslip's key.
    VariazioniDopoAnniSenzaBuste() {
        // The base constructor had set March 2022. The payslip's key and the declaration record
        // are both moved to March 2023, because they must describe the same month as the run.
        chiaveBusta(busta, 2023, 3, 'B');
        mtele = prova::recordTele("mtele", "DC", 2023, 3, POSIZIONE, CF);
        prova::creaDaModello("tele_r");
        prova::creaDaModello("mtele");
        // As in the fixture above, but one year later: the numbers 1 to 3 are taken by June, July
        // and August 2022, and February 2022 gets 4.
        for (int indice : {1, 2, 3}) {
            std::string rp = prova::recordTele("tele_r", "RP", 2023, 3, POSIZIONE, CF, 1, indice);
            pds::setIntero(rp.data(), tr::TR_ANNO_RIFERIMENTO, 2022);
            pds::setIntero(rp.data(), tr::TR_MESE_RIFERIMENTO, 5 + indice);
            EXPECT_EQ(prova::aggiungi("/usr/lav/0001/tele_r", rp), 0);
        }
        EXPECT_EQ(prova::aggiungi("/usr/lav/0001/tele_r",
                                  prova::recordTele("tele_r", "RC", 2022, 2, POSIZIONE, CF, 1, 1)),
                  0);
        EXPECT_EQ(prova::aggiungi("/usr/lav/0001/mtele",
                                  prova::recordTele("mtele", "DC", 2022, 2, POSIZIONE, CF)),
                  0);
        for (const char* a : {"buste", "cbuste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);

        std::string altro(2048, ' ');
        chiaveBusta(altro, 2021, 5, 'B');
        // Employee 9 follows employee 7 within 2021. A search for the worker's payslips of 2020
        // finds none and lands on this record, already beyond the place where his own of 2021
        // would be.
        pds::setIntero(altro.data(), bu::BU_DIPENDENTE, DIPENDENTE + 2);
        pds::setIntero(altro.data(), bu::BU_NUMERO, 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", altro), 0);

        std::string base(2048, ' '), m(2048, ' ');
        chiaveBusta(base, 2022, 2, 'B');
        pds::setIntero(base.data(), bu::BU_NUMERO, 0);
        pds::setIntero(base.data(), bu::BU_POSIZIONE_INPS, 1);
        // With "S" the linked payslips are looked for; with 'N' the base payslip would end the
        // search and the event would never be read.
        pds::setTesto(base.data(), bu::BU_MALATTIA, "S");
        pds::setIntero(base.data(), bu::BU_CENTRO_COSTO, 0);
        pds::setIntero(base.data(), bu::BU_SOTTOCENTRO_COSTO, 0);
        chiaveBusta(m, 2022, 2, 'M');
        pds::setIntero(m.data(), bu::BU_NUMERO, 0);
        pds::setIntero(m.data(), bu::BU_LEGAME_M, 0);
        pds::setIntero(m.data(), bu::BU_LEGAME_M_2, 0);
        // Base and reworking payslip each store the other's key, copied as raw bytes starting from
        // BU_TIPO. Year, employee, month, kind and number of both must therefore be set before
        // these two copies; a later change to a key would break the link.
        std::memcpy(pds::posto(base.data(), bu::BU_CHIAVE_BUSTE_M),
                    pds::posto(m.data(), bu::BU_TIPO), bu::BU_CHIAVE_BUSTE_M.lunghezza);
        std::memcpy(pds::posto(m.data(), bu::BU_CHIAVE_COLLEGATA),
                    pds::posto(base.data(), bu::BU_TIPO), bu::BU_CHIAVE_COLLEGATA.lunghezza);
        *pds::posto(m.data(), bu::BU_TIPO_EVENTO_M) = '1';
        pds::setTesto(m.data(), bu::BU_CARENZA_M, "N");
        // The record is filled with blanks, which are not an empty date, so each repetition is
        // explicitly set to zero.
        for (int k = 0; k < bu::BU_DATE_EVENTO_M.ripetizioni; ++k)
            pds::setData(m.data(), bu::BU_DATE_EVENTO_M, 0, k);
        pds::setTesto(m.data(), bu::BU_CODICE_AUTORIZZAZIONE_CIG, "MV6");
        pds::setTesto(m.data(), bu::BU_AUTORIZZAZIONE_CIG, "EVENTO-1");
        pds::setData(m.data(), bu::BU_INIZIO_AUTORIZZAZIONE_CIG, core::numeroGiorno(2022, 2, 1));
        pds::setData(m.data(), bu::BU_FINE_AUTORIZZAZIONE_CIG, core::numeroGiorno(2022, 2, 10));
        // The event of February 2022 refers to 2023/3, the month of the run, and is therefore
        // declared in it as a variation.
        pds::setIntero(m.data(), bu::BU_ANNO_AUTORIZZAZIONE_CIG, 2023);
        pds::setIntero(m.data(), bu::BU_MESE_AUTORIZZAZIONE_CIG, 3);
        // The two payslips are stored only now, when both carry their links.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", base), 0);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", m), 0);
        // The payslip's pay items and other data, under its key.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste",
                                               kal::testing::CostruttoreRecord("cbuste")
                                                   .testo("CB_TIPO", "C")
                                                   .intero("CB_ANNO", 2022)
                                                   .intero("CB_DIPENDENTE", DIPENDENTE)
                                                   .intero("CB_MESE", 2)
                                                   .testo("CB_GENERE", "B")
                                                   .intero("CB_NUMERO", 0)
                                                   .dati()),
                  0);
        // Same year, employee, month, kind and number as the base payslip; only the letter
        // differs, "D" here and "C" for the pay items.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste",
                                               kal::testing::CostruttoreRecord("abuste")
                                                   .testo("AB_TIPO", "D")
                                                   .intero("AB_ANNO", 2022)
                                                   .intero("AB_DIPENDENTE", DIPENDENTE)
                                                   .intero("AB_MESE", 2)
                                                   .testo("AB_GENERE", "B")
                                                   .intero("AB_NUMERO", 0)
                                                   .dati()),
                  0);
    }
};

TEST_F(VariazioniDopoAnniSenzaBuste, LaVariazioneDelLAnnoDopoEScritta) {
    // The same two errors as for the single month, and no others: the years without payslips must
    // pass without a message.
    prompt.atteso(GenereMessaggio::Errore, "tele_cg").atteso(GenereMessaggio::Errore, "mtele");
    variazioni(prova::parametri(2023, 3));
    std::vector<std::string> c;
    // The year leaves out the "RC" record of February 2022 created by the fixture, so only what
    // this run wrote is collected.
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_r"))
        if (pds::testo(r.data(), tr::TR_TIPO) == "RC" && pds::intero(r.data(), tr::TR_ANNO) == 2023)
            c.push_back(r);
    // The record exists only if the walk, after finding nothing in 2020 and 2021, searches again
    // for 2022 instead of continuing from where it had stopped.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(pds::intero(c[0].data(), tr::TR_PROGRESSIVO_2), 4);
    // Both errors must have been shown, which confirms that the run went on past the variation
    // record to the earlier month's own records.
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
