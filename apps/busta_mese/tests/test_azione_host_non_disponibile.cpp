// A payslip that needs a host action this front cannot carry out is refused by name, and nothing
// of it is written. The sample's attendance company with its clerk Ferrari sick from Monday 4 to
// Wednesday 6 March 2024 under an event of class "MAL": the engine hands the sickness to the
// statement program (host action 22), which the front has not; without the statement the
// payslip would lack the sick pay (three days of eight hours at the company's full cover), so the
// engine stops it, the run's table names it and the other employees of the run go on as they
// would without it (what the refused payslip wrote before the stop is dropped). A single payslip
// of the same company asks first for the window of the paid period (action 7), and is refused
// there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/lotto_busta.hpp"
#include "apps/busta_mese/registrazione_intera.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/azienda_presenze.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace ev = pds::eventi;
namespace pr = pds::pres;

constexpr int DITTA = 2;
constexpr int FERRARI = 1;

// The sickness event of the sheet and of the event table is of class "MAL", the class the
// statement program takes.
void malattiaDiClasseMAL() {
    {
        isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'u', 'm');
        ASSERT_TRUE(eventi);
        std::string r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
        for (int rc = eventi.leggiPrimo(r); rc == 0; rc = eventi.leggiSuccessivo(r)) {
            if (pds::intero(r.data(), ev::EV_CODICE) != strumenti::EVENTO_MALATTIA) continue;
            pds::setTesto(r.data(), ev::EV_MARCA, "MAL");
            ASSERT_EQ(eventi.riscrivi(r), 0);
        }
    }
    isam::ArchivioAperto pres("/usr/pag/0002/pres", 'u', 'm');
    ASSERT_TRUE(pres);
    std::string r(static_cast<std::size_t>(pres.lunghezzaRecord()), '\0');
    for (int rc = pres.leggiPrimo(r); rc == 0; rc = pres.leggiSuccessivo(r)) {
        bool malattia = false;
        for (int k = 0; k < 5; ++k) {
            if (pds::intero(r.data(), pr::PR_EVENTO, k) != strumenti::EVENTO_MALATTIA) continue;
            pds::setTesto(r.data(), pr::PR_MARCA_EVENTO, "MAL", k);
            malattia = true;
        }
        if (malattia) {
            ASSERT_EQ(pres.riscrivi(r), 0);
        }
    }
}

struct Lotto {
    app::EsitoLotto esito;
    std::string testo;
};

// The run as the command makes it: one change of the company's payslips made whole, committed at
// its end.
Lotto lotto(int modo) {
    Lotto l;
    l.testo = app::prova::eseguiCatturando([&] {
                  app::RegistrazioneIntera registrazione(DITTA, stdout);
                  if (!registrazione.avviata()) return 1;
                  l.esito = app::elaboraLottoMese({DITTA, 2024, 3, modo}, stdout);
                  return registrazione.consegna() != 0 ? 1 : l.esito.risposta;
              }).testo;
    return l;
}

// The sample installation with the sick clerk's event of class "MAL".
void installazione(const kal::testing::RadiceTemporanea& radice) {
    ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione"), 0);
    ASSERT_NO_FATAL_FAILURE(malattiaDiClasseMAL());
}

// What the run made of the employees other than the sick clerk: each registered payslip with its
// net pay, and the employees left without one.
std::vector<std::string> altriDipendenti(const app::EsitoLotto& e) {
    std::vector<std::string> r;
    for (const app::BustaRegistrata& b : e.registrate)
        if (b.dipendente != FERRARI)
            r.push_back(std::to_string(b.dipendente) + " registrata, netto " + b.netto);
    for (const int d : e.senzaBusta)
        if (d != FERRARI) r.push_back(std::to_string(d) + " senza busta");
    std::sort(r.begin(), r.end());
    return r;
}

TEST(AzioneHostNonDisponibile, BustaConProspettoDiMalattiaRifiutataNelLotto) {
    std::vector<std::string> conFerrari;
    {
        kal::testing::RadiceTemporanea radice;
        ASSERT_NO_FATAL_FAILURE(installazione(radice));

        // The sick clerk alone: refused by name, and the company's archives as they were.
        ASSERT_NO_FATAL_FAILURE(app::prova::scriviSelezione({FERRARI}));
        const app::prova::RecordArchivi prima = app::prova::recordDittaSenzaLog(DITTA);
        const Lotto solo = lotto(3);
        for (const char* riga :
             {"il prospetto di malattia (azione 22 dell'host) non e' disponibile in questo front: "
              "la busta 03/2024 del dipendente 1 non e' stata calcolata\n",
              "Elaborazione collettiva: busta 03/2024 del dipendente 1 non calcolata: l'host non "
              "ha eseguito l'azione 22 (il prospetto di malattia) che la busta richiede.\n",
              "Busta rifiutata: dipendente 1, il prospetto di malattia (azione 22 dell'host) non "
              "e' disponibile in questo front\n"})
            EXPECT_NE(solo.testo.find(riga), std::string::npos) << riga << solo.testo;
        ASSERT_EQ(solo.esito.rifiutate.size(), 1u) << solo.testo;
        EXPECT_EQ(solo.esito.rifiutate[0].dipendente, FERRARI);
        EXPECT_EQ(solo.esito.rifiutate[0].azione, 22);
        EXPECT_TRUE(solo.esito.registrate.empty()) << solo.testo;
        EXPECT_EQ(solo.esito.senzaBusta, std::vector<int>{FERRARI}) << solo.testo;
        EXPECT_EQ(app::prova::diversi(app::prova::recordDittaSenzaLog(DITTA), prima), "");

        // Every employee: the clerk is refused again, the run goes on past him.
        const Lotto tutti = lotto(2);
        const std::vector<int>& avviati = tutti.esito.dipendentiAvviati;
        const auto ferrari = std::find(avviati.begin(), avviati.end(), FERRARI);
        ASSERT_NE(ferrari, avviati.end()) << tutti.testo;
        EXPECT_NE(ferrari + 1, avviati.end()) << "nobody after the refused clerk\n" << tutti.testo;
        EXPECT_EQ(avviati.size(), 3u) << tutti.testo;
        ASSERT_EQ(tutti.esito.rifiutate.size(), 1u) << tutti.testo;
        EXPECT_EQ(tutti.esito.rifiutate[0].dipendente, FERRARI);
        EXPECT_TRUE(
            std::none_of(tutti.esito.registrate.begin(), tutti.esito.registrate.end(),
                         [](const app::BustaRegistrata& b) { return b.dipendente == FERRARI; }))
            << tutti.testo;
        conFerrari = altriDipendenti(tutti.esito);
    }
    // The other employees come out of a run without the clerk just as they did with him.
    kal::testing::RadiceTemporanea radice;
    ASSERT_NO_FATAL_FAILURE(installazione(radice));
    ASSERT_NO_FATAL_FAILURE(app::prova::scriviSelezione({2, 3}));
    const Lotto senza = lotto(3);
    EXPECT_TRUE(senza.esito.rifiutate.empty()) << senza.testo;
    EXPECT_EQ(altriDipendenti(senza.esito), conFerrari) << senza.testo;
}

// The single payslip of the attendance company asks for the window of the paid period, which
// the front has not: refused with the action named, nothing registered.
TEST(AzioneHostNonDisponibile, BustaSingolaSenzaFinestraDelPeriodoRifiutata) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_NO_FATAL_FAILURE(installazione(radice));
    const app::prova::RecordArchivi prima = app::prova::recordDittaSenzaLog(DITTA);
    app::RichiestaBusta r{DITTA, FERRARI, 2024, 3};
    r.salva = true;
    const app::prova::Esecuzione e =
        app::prova::eseguiCatturando([&] { return app::calcolaBustaMese(r, stdout); });
    EXPECT_EQ(e.esito, 1) << e.testo;
    for (const char* riga :
         {"la finestra del periodo retribuito (azione 7 dell'host) non e' disponibile in questo "
          "front: la busta 03/2024 del dipendente 1 non e' stata calcolata\n",
          "Esito: 1 (busta non calcolata, nulla registrato)\n"})
        EXPECT_NE(e.testo.find(riga), std::string::npos) << riga << e.testo;
    EXPECT_EQ(e.testo.find("Salvataggio"), std::string::npos) << e.testo;
    EXPECT_EQ(app::prova::diversi(app::prova::recordDittaSenzaLog(DITTA), prima), "");
}

}  // namespace
