// The days of an event in its other linked payslips, the waiting days of the month before and
// the consecutive covered periods.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/busta_collegata.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace as = pds::assenza;

constexpr int DIPENDENTE = 7;

int32_t g(int anno, int mese, int giorno) {
    return core::numeroGiorno(anno, mese, giorno);
}

// An event payslip: the event from `inizio` to `fine`, covering `dal` to `al`.
std::string evento(int anno, int mese, char genere, int numero, int32_t inizio, int32_t fine,
                   int32_t dal, int32_t al, bool ricaduta = false) {
    std::string b = kal::testing::busta(anno, DIPENDENTE, mese, genere, numero);
    pds::setData(b.data(), as::AS_INIZIO_EVENTO, inizio);
    pds::setData(b.data(), as::AS_FINE_EVENTO, fine);
    pds::setData(b.data(), as::AS_INIZIO, dal);
    pds::setData(b.data(), as::AS_FINE, al);
    if (ricaduta) pds::setTesto(b.data(), as::AS_RICADUTA, "R");
    return b;
}

TEST(BusteCollegate, PeriodiConsecutivi) {
    const std::string a = evento(2024, 3, 'M', 1, 0, 0, g(2024, 3, 1), g(2024, 3, 10));
    const std::string b = evento(2024, 3, 'M', 2, 0, 0, g(2024, 3, 11), g(2024, 3, 20));
    const std::string c = evento(2024, 3, 'M', 3, 0, 0, g(2024, 3, 12), g(2024, 3, 20));
    EXPECT_EQ(fnIsBustePeriodiConsecutivi(a.data(), b.data()), 1);
    EXPECT_EQ(fnIsBustePeriodiConsecutivi(b.data(), a.data()), 1);
    EXPECT_EQ(fnIsBustePeriodiConsecutivi(a.data(), c.data()), 0);
    EXPECT_EQ(fnIsBustePeriodiConsecutivi(a.data(), a.data()), 0);
}

class BusteCollegateArchivi : public ::testing::Test {
  protected:
    BusteCollegateArchivi() {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        for (const char* a : {"buste", "cbuste", "infor"})
            kal::testing::creaArchivio(a, a);
        for (auto [codice, classe] : {std::pair{1, "MCAREN"}, {2, "CARRIM"}, {3, "MALATT"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", codice)
                                             .testo("CA_CLASSE", classe)
                                             .dati());
    }

    // A base payslip of March 2024 whose items (code, first day, last day of March) follow.
    void carenza(std::initializer_list<std::tuple<int, int, int>> voci, char genere = 'A') {
        const std::string b = kal::testing::busta(2024, DIPENDENTE, 3, genere, 0);
        kal::testing::aggiungiRecord("buste", b);
        std::string c(pds::cbuste::tracciato.lunghezza, '\0');
        c.replace(0, 10, b.substr(0, 10));
        pds::setTesto(c.data(), pds::cbuste::CB_TIPO, "C");
        int i = 0;
        for (auto [codice, dal, al] : voci) {
            pds::setIntero(c.data(), pds::cbuste::CB_CODICE, codice, i);
            pds::setData(c.data(), pds::cbuste::CB_DATA_INIZIO, g(2024, 3, dal), i);
            pds::setData(c.data(), pds::cbuste::CB_DATA_FINE, g(2024, 3, al), i);
            ++i;
        }
        kal::testing::aggiungiRecord("cbuste", c);
    }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
};

TEST_F(BusteCollegateArchivi, CarenzaDelMesePrecedente) {
    carenza({{1, 10, 12}, {3, 1, 20}, {2, 25, 25}});
    const std::string b = evento(2024, 4, 'M', 1, 0, 0, 0, 0);
    EXPECT_EQ(fnGiorniCarenzaMesePrecedente(b.data()), 4);
    // Only the base payslips of the month before count.
    EXPECT_EQ(fnGiorniCarenzaMesePrecedente(evento(2024, 5, 'M', 1, 0, 0, 0, 0).data()), 0);
}

TEST_F(BusteCollegateArchivi, RicadutaContaLeBustePrecedentiEntroTrentaGiorni) {
    // The relapse of 1 May: a sickness payslip ended 30 days before counts, one ended 31 days
    // before does not.
    const std::string ricaduta =
        evento(2024, 5, 'M', 3, g(2024, 5, 1), g(2024, 5, 10), g(2024, 5, 1), g(2024, 5, 10), true);
    kal::testing::aggiungiRecord(
        "buste", evento(2024, 4, 'M', 3, g(2024, 3, 25), g(2024, 3, 31), g(2024, 3, 25),
                        g(2024, 3, 31)));  // ended 31 days before
    kal::testing::aggiungiRecord(
        "buste", evento(2024, 4, 'N', 4, g(2024, 4, 1), g(2024, 4, 1), g(2024, 4, 1),
                        g(2024, 4, 1)));  // ended 30 days before: 1 day
    kal::testing::aggiungiRecord("buste", ricaduta);
    kal::testing::aggiungiRecord(
        "buste", evento(2024, 5, 'M', 5, g(2024, 5, 11), g(2024, 5, 20), g(2024, 5, 11),
                        g(2024, 5, 20)));  // after the payslip: not looked at
    const std::string par = prova::parametri(2024, 6);
    EXPECT_EQ(
        fnGiorniEventiCollegati(ricaduta.data(), par.data(), ARCHIVIO_BUSTE, COLLEGATE_PRECEDENTI),
        1);
}

TEST_F(BusteCollegateArchivi, BusteSeguentiDelloStessoEvento) {
    const int32_t inizio = g(2024, 3, 20);
    const std::string prima =
        evento(2024, 3, 'M', 1, inizio, g(2024, 3, 31), inizio, g(2024, 3, 31));
    kal::testing::aggiungiRecord("buste", prima);
    // The same event continued in April and May: each adds its end less the payslip's end.
    kal::testing::aggiungiRecord(
        "buste", evento(2024, 4, 'M', 1, inizio, g(2024, 4, 10), g(2024, 4, 1), g(2024, 4, 10)));
    // Another event covering the days right after the payslip's: its own length.
    kal::testing::aggiungiRecord("buste", evento(2024, 4, 'M', 2, g(2024, 4, 1), g(2024, 4, 5),
                                                 g(2024, 4, 1), g(2024, 4, 5)));
    // Another event, not consecutive, and one of another kind.
    kal::testing::aggiungiRecord("buste", evento(2024, 4, 'M', 3, g(2024, 4, 20), g(2024, 4, 22),
                                                 g(2024, 4, 20), g(2024, 4, 22)));
    kal::testing::aggiungiRecord(
        "buste", evento(2024, 4, 'N', 4, inizio, g(2024, 4, 30), g(2024, 4, 1), g(2024, 4, 30)));
    // Past the declared period.
    kal::testing::aggiungiRecord(
        "buste", evento(2024, 6, 'M', 1, inizio, g(2024, 6, 5), g(2024, 6, 1), g(2024, 6, 5)));
    const std::string par = prova::parametri(2024, 5);
    EXPECT_EQ(fnGiorniEventiCollegati(prima.data(), par.data(), ARCHIVIO_BUSTE, COLLEGATE_SEGUENTI),
              10 + 5);
}

TEST_F(BusteCollegateArchivi, InfortuniNellArchivioInfor) {
    const int32_t inizio = g(2023, 12, 28);
    const std::string ultima =
        evento(2024, 1, 'I', 2, inizio, g(2024, 1, 15), g(2024, 1, 1), g(2024, 1, 15));
    kal::testing::aggiungiRecord(
        "infor", evento(2023, 12, 'I', 3, inizio, g(2023, 12, 31), inizio, g(2023, 12, 31)));
    kal::testing::aggiungiRecord("infor", evento(2023, 12, 'I', 5, g(2023, 12, 1), g(2023, 12, 3),
                                                 g(2023, 12, 1), g(2023, 12, 3)));
    kal::testing::aggiungiRecord("infor", ultima);
    const std::string par = prova::parametri(2024, 1);
    // Across the year, from the payslip's number on in the month before: the same event (its end
    // less the payslip's, 31 December - 15 January) and another injury of 3 days.
    EXPECT_EQ(fnGiorniEventiCollegati(ultima.data(), par.data(), ARCHIVIO_INFORTUNI,
                                      COLLEGATE_PRECEDENTI),
              -15 + 3);
}

// The month's event payslips counted on the default calendar (Saturdays worked, no timetable).
class ImportoGiornaliero : public BusteCollegateArchivi {
  protected:
    ImportoGiornaliero() {
        kal::testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        ditta_.assign(2048, ' ');
        pds::setTesto(ditta_.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "N");
        dipendente_ = kal::testing::CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .dati();
        base_ = kal::testing::busta(2024, DIPENDENTE, 6, 'A', 0);
        pds::setDec(base_.data(), pds::buste::BU_IMPORTO_EVENTI, core::Dec::daIntero(2300));
        pds::setDec(base_.data(), pds::buste::BU_PAGA_GIORNALIERA, core::Dec::daIntero(50));
        parametri_ = prova::parametri(2024, 6);
    }

    std::string importo(const std::string& busta) {
        char campo[7];
        core::Dec::daIntero(7).salva(campo, 7);
        int flag = 0;
        std::string classi(3000, ' ');
        sbImportoGiornalieroEventiCollegati(ditta_.data(), parametri_.data(), dipendente_.data(),
                                            busta.data(), base_.data(), campo, &flag,
                                            classi.data());
        return core::Dec::carica(campo, 7).testo(2);
    }

    std::string ditta_, dipendente_, base_, parametri_;
};

TEST_F(ImportoGiornaliero, MeseInteroDivisoPerIGiorniPagati) {
    // June 2024: 25 days from Monday to Saturday. Sickness from 1 June: waiting days 1 and 3
    // June (2 June is a Sunday), 23 paid days from 4 June.
    const std::string malattia =
        evento(2024, 6, 'M', 1, g(2024, 6, 1), g(2024, 6, 30), g(2024, 6, 1), g(2024, 6, 30));
    kal::testing::aggiungiRecord("buste", malattia);
    int carenza = 0, pagati = 0, flag = 0;
    std::string classi(3000, ' ');
    EXPECT_EQ(
        fnGiorniEventiMese(ditta_.data(), parametri_.data(), dipendente_.data(), malattia.data(),
                           base_.data(), 'M', carenza, pagati, &flag, classi.data()),
        30);
    EXPECT_EQ(carenza, 2);
    EXPECT_EQ(pagati, 23);
    // (2,300 - 2 x 50) / 23.
    EXPECT_EQ(importo(malattia), "95.65");
}

TEST_F(ImportoGiornaliero, SenzaCarenzaOMeseParziale) {
    std::string malattia =
        evento(2024, 6, 'M', 1, g(2024, 6, 1), g(2024, 6, 30), g(2024, 6, 1), g(2024, 6, 30));
    pds::setTesto(malattia.data(), as::AS_SENZA_CARENZA, "N");
    kal::testing::aggiungiRecord("buste", malattia);
    // No waiting days: 2,300 over the 25 paid days.
    EXPECT_EQ(importo(malattia), "92.00");
}

TEST_F(ImportoGiornaliero, MeseCopertoInParteLasciaLImporto) {
    const std::string malattia =
        evento(2024, 6, 'M', 1, g(2024, 6, 1), g(2024, 6, 20), g(2024, 6, 1), g(2024, 6, 20));
    kal::testing::aggiungiRecord("buste", malattia);
    EXPECT_EQ(importo(malattia), "7.00");
}

TEST_F(ImportoGiornaliero, InfortunioEMalattiaInsieme) {
    // Injury from 1 to 10 June (first day: waiting days 1-4 June, paid from 5 June), sickness
    // from 11 June with no waiting days.
    const std::string infortunio =
        evento(2024, 6, 'I', 1, g(2024, 6, 1), g(2024, 6, 10), g(2024, 6, 1), g(2024, 6, 10));
    std::string malattia =
        evento(2024, 6, 'M', 1, g(2024, 6, 11), g(2024, 6, 30), g(2024, 6, 11), g(2024, 6, 30));
    pds::setTesto(malattia.data(), as::AS_SENZA_CARENZA, "N");
    kal::testing::aggiungiRecord("infor", infortunio);
    kal::testing::aggiungiRecord("buste", malattia);
    int carenza = 0, pagati = 0, flag = 0;
    std::string classi(3000, ' ');
    EXPECT_EQ(
        fnGiorniEventiMese(ditta_.data(), parametri_.data(), dipendente_.data(), infortunio.data(),
                           base_.data(), 'I', carenza, pagati, &flag, classi.data()),
        10);
    // 1, 3, 4 June waiting (2 June a Sunday); 5 to 10 June paid less Sunday 9 June.
    EXPECT_EQ(carenza, 3);
    EXPECT_EQ(pagati, 5);
    // Sickness 11-30 June: 17 days; (2,300 - 3 x 50) / 22.
    EXPECT_EQ(importo(malattia), "97.73");
}

TEST_F(BusteCollegateArchivi, ArchivioMancante) {
    env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0002"));
    const std::string b = evento(2024, 4, 'M', 1, 0, 0, 0, 0);
    const std::string par = prova::parametri(2024, 4);
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: infor");
    EXPECT_EQ(fnGiorniEventiCollegati(b.data(), par.data(), ARCHIVIO_INFORTUNI, COLLEGATE_SEGUENTI),
              0);
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(fnGiorniCarenzaMesePrecedente(b.data()), -1);
}

}  // namespace
}  // namespace kal::filing
