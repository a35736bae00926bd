// The March 2024 payslip of the sample's second company (OFFICINE CASILINE SRL, metalworking
// industry, 18 employees, keeps attendance) for the clerk FERRARI GIULIA, made by the engine's run
// over the company's employees from her attendance sheet: monthly pay 2,100.00 (base pay 1,993.04
// and superminimum 106.96), sick from Monday 4 to Wednesday 6 March (24 hours, the month's
// summary carries the episode 4 to 6), two hours of daytime overtime on the 12th, 13th and 14th.
//
// An industry clerk has no INPS sickness allowance: the company pays the sick days in full under
// the contract, the three waiting days too. Worked by hand:
//   monthly pay on the days not absent, 2,100.00 x 23 / 26 = 1,857.69;
//   sickness, the working days of the episode's first eight days (CMCIN): 3 at the whole daily
//   pay 2,100.00 / 26 = 80.76923, 242.31; the rest of the episode (CMCDT), 3 x 80.76923 less what
//   CMCIN pays, is nothing, so no such row;
//   overtime, the first two hours of a working day at +25 %: 2,100.00 / 173 x 125 % x 2 =
//   30.35 a day, 91.05 for the three days;
//   gross 1,857.69 + 242.31 + 91.05 = 2,191.05, the month's 2,100.00 and the overtime;
//   INPS on 2,191.00 (rounded to the euro): the worker's 9.49 % (9.19 pension, 0.30 extraordinary
//   wage supplement above 15 employees) = 207.93, less the 2024 IVS cut of 6 % (pay above 1,923
//   and up to 2,692 a month) = 131.46: 76.47;
//   IRPEF taxable 2,191.05 - 76.47 = 2,114.58; gross tax at 23 % (first 2024 bracket) 486.35;
//   employee deduction on the declared yearly income of 24,500.00: 1,910 + 1,190 x 0.2692
//   ((28,000 - 24,500) / 13,000 to four decimals) = 2,230.35 a year, x 31 / 365 = 189.43;
//   net tax 486.35 - 189.43 = 296.92; net 2,191.05 - 76.47 - 296.92 = 1,817.66.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/busta_mese/lotto_busta.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace bu = pds::buste;
namespace cb = pds::cbuste;

constexpr int DITTA = 2;
constexpr int FERRARI = 1;

// The pay items of the employee's stored March 2024 base payslip of company 2, one "code
// quantity amount" text each, in their order; empty when the record cannot be read.
std::vector<std::string> vociBustaDiMarzo(int dipendente) {
    isam::ArchivioAperto cbuste("/usr/pag/0002/cbuste", 'r', 'm');
    if (!cbuste) return {};
    pds::Record chiave(cb::tracciato);
    chiave.setTesto(cb::CB_TIPO, "C");
    chiave.setIntero(cb::CB_ANNO, 2024);
    chiave.setIntero(cb::CB_DIPENDENTE, dipendente);
    chiave.setIntero(cb::CB_MESE, 3);
    chiave.setTesto(cb::CB_GENERE, "B");
    chiave.setIntero(cb::CB_NUMERO, 0);
    std::string r = chiave.immagine();
    if (cbuste.leggiEsatto(r) != 0) return {};
    std::vector<std::string> voci;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i)
        if (const long codice = pds::intero(r.data(), cb::CB_CODICE, i); codice != 0)
            voci.push_back(std::to_string(codice) + " " +
                           pds::dec(r.data(), cb::CB_QUANTITA, i).testo(2) + " " +
                           pds::dec(r.data(), cb::CB_IMPORTO, i).testo(2));
    return voci;
}

std::vector<std::string> conCodice(const std::vector<std::string>& voci,
                                   const std::string& codice) {
    std::vector<std::string> r;
    for (const std::string& v : voci)
        if (v.rfind(codice + " ", 0) == 0) r.push_back(v);
    return r;
}

TEST(BustaPresenzeEsempio, MalattiaImpiegataPagataDallaDittaEStraordinarioAl25) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione", 0, 0,
                                                  strumenti::BusteEsempio::DaCalcolare),
              0);
    app::EsitoLotto esito;
    const std::string testo = app::prova::eseguiCatturando([&] {
                                  esito = app::elaboraLottoMese({DITTA, 2024, 3, 2}, stdout);
                                  return esito.risposta;
                              }).testo;
    ASSERT_EQ(esito.risposta, 0) << testo;
    const app::BustaRegistrata* busta = nullptr;
    for (const app::BustaRegistrata& b : esito.registrate)
        if (b.dipendente == FERRARI) busta = &b;
    ASSERT_NE(busta, nullptr) << testo;
    EXPECT_EQ(busta->lordo, "2191.05") << testo;
    EXPECT_EQ(busta->inps, "76.47") << testo;
    EXPECT_EQ(busta->imponibileIrpef, "2114.58") << testo;
    EXPECT_EQ(busta->impostaNetta, "296.92") << testo;
    EXPECT_EQ(busta->netto, "1817.66") << testo;
    // The sickness is paid by the company's own items, not handed to an INPS statement.
    EXPECT_EQ(testo.find("Richiesta del motore: azione 22"), std::string::npos) << testo;

    const std::vector<std::string> voci = vociBustaDiMarzo(FERRARI);
    ASSERT_FALSE(voci.empty());
    // The waiting days of the episode (item 63, CMCIN) and no rest of the episode (item 60,
    // CMCDT); the three days of overtime (item 64).
    EXPECT_EQ(conCodice(voci, "63"), std::vector<std::string>{"63 3.00 242.31"});
    EXPECT_TRUE(conCodice(voci, "60").empty());
    EXPECT_EQ(conCodice(voci, "64"),
              (std::vector<std::string>{"64 2.00 30.35", "64 2.00 30.35", "64 2.00 30.35"}));
}

}  // namespace
