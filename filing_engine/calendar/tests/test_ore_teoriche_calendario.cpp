// The theoretical hours of a payslip's month and the day counters of the company calendar.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/ore_teoriche_calendario.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace ca = pds::calenda;

constexpr int DIPENDENTE = 7;
constexpr int CALENDARIO = 2;

// The setup is in the constructor, whose body runs after the members exist, so radice_ is ready
// before folders and archives are placed in it. Each test gets a new fixture object, so changes to
// the record strings do not carry over.
class OreTeoricheCalendario : public ::testing::Test {
  protected:
    OreTeoricheCalendario() {
        radice_.cartellaDati("/usr/pag/base");
        // cbuste is created below by a relative name, so the current folder has to be set first.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"calenda", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("cbuste", "cbuste");
        // The default calendar of 2024 with Saturdays worked, a 4 November that is a Monday
        // and, in June, 25 days from Monday to Saturday.
        calendario_.assign(LUNGHEZZA_CALENDARIO, '\0');
        sbCreaCalendarioPredefinito(2024, CALENDARIO, 0, 0, calendario_.data());
        kal::testing::aggiungiRecord("/usr/pag/base/calenda", calendario_);
        // The unit decides the deduction: class RETFIG is in days for item 1 and in hours for item
        // 2, while ORDIN is not deducted at all.
        for (auto [codice, classe, unita] :
             {std::tuple{1, "RETFIG", "G"}, {2, "RETFIG", "H"}, {3, "ORDIN ", "H"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", codice)
                                             .testo("CA_CLASSE", classe)
                                             .testo("CA_UNITA", unita)
                                             .dati());
        ditta_.assign(2048, ' ');
        pds::setTesto(ditta_.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "N");
        // The timetable code equals the calendar code 2, and this fixture creates no orari
        // archive. Changing the code to 5 is enough to make the calendar missing.
        dipendente_ = kal::testing::CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", CALENDARIO)
                          .decimale("DIP_ORE_GIORNALIERE", "8")
                          .dati();
        busta_ = kal::testing::busta(2024, DIPENDENTE, 6, 'A', 0);
    }

    // Gives the expected value straight from the calendar record. The order of this table must
    // match the array filled by fnContatoriCalendarioMese, where index 3 is 4 November. Months run
    // from 1, occurrences from 0.
    int contatore(int mese, int k) const {
        const pds::Campo* contatori[] = {&ca::CA_LAVORATIVI, &ca::CA_GIORNI_STANDARD,
                                         &ca::CA_FESTIVI,    &ca::CA_4_NOVEMBRE,
                                         &ca::CA_GIORNI_R,   &ca::CA_SABATI};
        return pds::intero(calendario_.data(), *contatori[k], mese - 1);
    }

    std::string ore(int* esito = nullptr) {
        char campo[7];
        // No test expects 99, so a result of "0.0" proves that the function wrote a zero and did
        // not just leave the field.
        Dec::daIntero(99).salva(campo, 7);
        const int rc =
            fnOreTeoricheMeseCalendario(dipendente_.data(), busta_.data(), ditta_.data(), campo);
        if (esito != nullptr) *esito = rc;
        return Dec::carica(campo, 7).testo(1);
    }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
    std::string calendario_, ditta_, dipendente_, busta_;
};

TEST_F(OreTeoricheCalendario, GiorniDelMesePerLeOreGiornaliere) {
    // Counters 1 and 5, the standard days and the Saturdays, stay out of the sum. The others give
    // 25 days, and 25 x 8 = 200 hours.
    const int giorni = contatore(6, 0) + contatore(6, 2) + contatore(6, 3) + contatore(6, 4);
    EXPECT_EQ(giorni, 25);
    int esito = -1;
    EXPECT_EQ(ore(&esito), "200.0");
    EXPECT_EQ(esito, 0);
}

TEST_F(OreTeoricheCalendario, MenoLeOreDiRetribuzioneFigurativa) {
    std::string c(2048, '\0');
    // The first ten bytes tie the items record to the payslip. The leading character is changed to
    // 'C' afterwards, so the copy has to come first.
    c.replace(0, 10, busta_.substr(0, 10));
    c[0] = 'C';
    // From the 200 hours go 2 x 8 = 16 for item 1 and 3 for item 2, leaving 181. The 10 of item 3
    // would show up if the class were not checked.
    const std::pair<int, const char*> voci[] = {{3, "10"}, {1, "2"}, {2, "3"}};
    for (int i = 0; i < 3; ++i) {
        pds::setIntero(c.data(), pds::cbuste::CB_CODICE, voci[i].first, i);
        pds::setDec(c.data(), pds::cbuste::CB_QUANTITA, *Dec::daTesto(voci[i].second), i);
    }
    kal::testing::aggiungiRecord("cbuste", c);
    // Two days of 8 hours and 3 hours.
    EXPECT_EQ(ore(), "181.0");
}

TEST_F(OreTeoricheCalendario, CalendarioMancanteOArchivioMancante) {
    pds::setIntero(dipendente_.data(), pds::dip::DIP_CODICE_ORARIO, 5);
    EXPECT_EQ(ore(), "0.0");
    // Starting from 9 shows that a missing calendar sets all six counters to zero, while the
    // result is still 0.
    int contatori[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(fnContatoriCalendarioMese(dipendente_.data(), ditta_.data(), busta_.data(), 2024, 6,
                                        contatori),
              0);
    for (int c : contatori)
        EXPECT_EQ(c, 0);

    // A data root without the calendars.
    kal::testing::RadiceTemporanea altra;
    env::impostaCartellaCorrente(altra.cartellaDati("/usr/pag/0001"));
    // The expected message is registered before the call that raises it. When the archive cannot
    // be opened the result is 1, and the hours are still written as zero.
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/calenda");
    int esito = 0;
    EXPECT_EQ(ore(&esito), "0.0");
    EXPECT_EQ(esito, 1);
}

TEST_F(OreTeoricheCalendario, ContatoriDelMese) {
    for (int mese : {6, 11}) {
        int contatori[6] = {};
        EXPECT_EQ(fnContatoriCalendarioMese(dipendente_.data(), ditta_.data(), busta_.data(), 2024,
                                            mese, contatori),
                  0);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(contatori[k], contatore(mese, k)) << mese << " " << k;
    }
    // The loop would also pass with zeros on both sides, so one counter is checked against a fixed
    // value.
    int contatori[6] = {};
    fnContatoriCalendarioMese(dipendente_.data(), ditta_.data(), busta_.data(), 2024, 11,
                              contatori);
    EXPECT_EQ(contatori[3], 1);  // 4 November
}

}  // namespace
}  // namespace kal::filing
