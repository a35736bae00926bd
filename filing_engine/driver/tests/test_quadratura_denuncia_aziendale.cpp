// The month of a generated company, computed whole, squares: the position's company record
// (atele) counts the workers and the records the month wrote for them, its debit is the sum of the
// workers' contributions, each worker's contribution is his pay subject to contributions at the
// position's whole rate, and every worker carries the contract, the contribution type, the
// theoretical pay, the days or hours contributed and, when part time, his percentage that the
// UniEmens file declares. The
// companies are the sample installation's and one of 60 clerks, 15 of them part time, with the
// year's calendars the sample installation keeps: the monthly clerks are paid on the calendar's 26
// standard days of a month.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "testing/testi_prova.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace at = pds::atele;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

// Every record of an archive in the order of its first key.
std::vector<std::string> leggiTutti(const std::string& logico) {
    std::vector<std::string> record;
    isam::ArchivioAperto a(logico, 'r', 'm');
    EXPECT_TRUE(a) << logico;
    if (!a) return record;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()));
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        record.emplace_back(r.begin(), r.end());
    return record;
}

bool delMese(const char* r, const pds::Campo& tipo, const char* valore, const pds::Campo& anno,
             const pds::Campo& mese) {
    return pds::testo(r, tipo) == valore && pds::intero(r, anno) == 2024 &&
           pds::intero(r, mese) == 3;
}

using testing::senzaSpazi;

struct Caso {
    const char* nome;
    generatore::Azienda azienda;
    // The full-time equivalent the workers' percentages give.
    int forzaAziendale;
};

class QuadraturaDenunciaAziendale : public ::testing::TestWithParam<int> {
  protected:
    // Computes March 2024 for company 1; the run's outcome.
    int calcola() {
        const std::string selezione = radice_.home() + "/ditte.sel";
        std::ofstream(selezione) << "1\n";
        ParametriMensilizzazione par{};
        pds::setTesto(par.dati, pds::parametri::PAR_SEZIONE, "D");
        pds::setIntero(par.dati, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(par.dati, pds::parametri::PAR_MESE, 3);
        pds::setIntero(par.dati, pds::parametri::PAR_AZIENDA, 1);
        int32_t contatore = 0;
        return esitoRisultato(fnCalcoloMensilizzazione(par.dati, 1, selezione.c_str(), 0, "", 0,
                                                       &contatore,
                                                       &kal::testing::RegistroReport::callback, 0));
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport registro_;
};

std::vector<Caso> casi() {
    return {{"esempio", generatore::aziendaEsempio(), 2},
            // 45 full time and 15 part time at 30 to 80 %: 5,385 % in all.
            {"sessanta_lavoratori", generatore::aziendaGenerata(60, 15), 54}};
}

TEST_P(QuadraturaDenunciaAziendale, PosizioneUgualeAllaSommaDeiLavoratori) {
    const Caso caso = casi().at(static_cast<std::size_t>(GetParam()));
    const generatore::Azienda& a = caso.azienda;
    ASSERT_EQ(generatore::creaAzienda(a), 0);
    ASSERT_EQ(calcola(), 0);
    for (const std::string& riga : registro_.righe())
        ADD_FAILURE() << "riga del report: " << riga;

    std::map<std::string, const generatore::Dipendente*> perCodice;
    for (const generatore::Dipendente& d : a.dipendenti)
        perCodice[d.persona.codiceFiscale] = &d;

    // The workers' master data of the month.
    std::set<std::string> lavoratori;
    int recordMtele = 0;
    for (const std::string& m : leggiTutti("/usr/lav/0001/mtele")) {
        const char* r = m.data();
        if (!delMese(r, mt::MT_TIPO, "DC", mt::MT_ANNO, mt::MT_MESE)) continue;
        ++recordMtele;
        const std::string codice = senzaSpazi(pds::testo(r, mt::MTCFDIP));
        SCOPED_TRACE(codice);
        lavoratori.insert(codice);
        ASSERT_TRUE(perCodice.count(codice));
        const generatore::Dipendente& d = *perCodice[codice];
        EXPECT_EQ(pds::testo(r, mt::MTDTIPCON), "00");
        EXPECT_EQ(pds::testo(r, mt::MT_CONTRATTO), "C011");
        EXPECT_EQ(pds::testo(r, mt::MT_TIPO_CODICE_CONTRATTO), "02");
        EXPECT_EQ(pds::dec(r, mt::MTDORACON).testo(2), "40.00");
        EXPECT_EQ(pds::dec(r, mt::MTDNUMMENS).testo(3), "13.000");
        EXPECT_EQ(pds::dec(r, mt::MTDPERCPT).testo(2), d.percentualePartTime.testo(2));
        EXPECT_EQ(pds::lettera(r, mt::MTDQUAL2), d.percentualePartTime.zero() ? 'F' : 'P');
        if (d.cessazione != 0) {
            EXPECT_EQ(pds::intero(r, mt::MT_GIORNO_CESSAZIONE), 15);
            EXPECT_EQ(pds::testo(r, mt::MT_CODICE_CESSAZIONE), d.motivoCessazione);
        } else {
            EXPECT_EQ(pds::intero(r, mt::MT_GIORNO_CESSAZIONE), 0);
        }
    }
    EXPECT_EQ(lavoratori.size(), a.dipendenti.size());

    // The workers' pay data: the contribution of each at the whole rate, to the cent.
    Dec contributi;
    int recordTeleR = 0;
    for (const std::string& t : leggiTutti("/usr/lav/0001/tele_r")) {
        const char* r = t.data();
        if (!delMese(r, tr::TR_TIPO, "RC", tr::TR_ANNO, tr::TR_MESE)) continue;
        ++recordTeleR;
        const std::string codice = senzaSpazi(pds::testo(r, tr::TR_LAVORATORE));
        SCOPED_TRACE(codice);
        ASSERT_TRUE(perCodice.count(codice));
        const generatore::Dipendente& d = *perCodice[codice];
        const Dec imponibile = pds::dec(r, tr::TR_IMPONIBILE);
        const Dec contributo = pds::dec(r, tr::TR_CONTRIBUTO);
        EXPECT_FALSE(imponibile.zero());
        EXPECT_EQ(contributo.testo(),
                  Dec::dividi(imponibile * a.aliquotaTotale, Dec::daIntero(100)).testo(2) + "000");
        // The theoretical pay: the month's pay of his hours, for the leaver the share of the days
        // up to his last (13 of 26).
        const Dec teorica = pds::dec(r, tr::TRRRETRTEOR);
        if (d.cessazione != 0) {
            EXPECT_EQ(teorica.testo(2), Dec::dividi(d.retribuzione, Dec::daIntero(2)).testo(2));
        } else {
            EXPECT_EQ(teorica.testo(2), imponibile.testo(2));
        }
        // The days contributed of a full-time worker, the hours (in hundredths) of a part-timer.
        if (d.percentualePartTime.zero()) {
            EXPECT_EQ(pds::intero(r, tr::TRRGIOCON), d.giorniRetribuiti ? d.giorniRetribuiti : 26);
        } else {
            EXPECT_EQ(pds::intero(r, tr::TRRGIOCON), 0);
            EXPECT_EQ(pds::dec(r, tr::TRRORECON).testo(0),
                      (d.oreMese * Dec::daIntero(100)).testo(0));
        }
        contributi += contributo;
    }
    EXPECT_EQ(recordTeleR, recordMtele);

    int posizioni = 0;
    for (const std::string& t : leggiTutti("/usr/lav/base/atele")) {
        const char* r = t.data();
        if (pds::lettera(r, at::AT_TIPO) != 'A' || pds::intero(r, at::AT_ANNO) != 2024 ||
            pds::intero(r, at::AT_MESE) != 3 || pds::intero(r, at::AT_DITTA) != 1)
            continue;
        ++posizioni;
        EXPECT_EQ(senzaSpazi(pds::testo(r, at::AT_POSIZIONE)), a.matricolaInps);
        EXPECT_EQ(pds::intero(r, at::ATDANUMLAV), static_cast<long>(lavoratori.size()));
        EXPECT_EQ(pds::intero(r, at::ATDADATQUANUM), recordMtele);
        EXPECT_EQ(pds::intero(r, at::ATDAFORAZI), caso.forzaAziendale);
        // No company items: the debit is the workers' contributions alone.
        EXPECT_EQ(pds::dec(r, at::ATDADATQUADEB).testo(), contributi.testo());
        EXPECT_EQ(pds::dec(r, at::ATDADATQUACRE).testo(), "0.00000");
    }
    EXPECT_EQ(posizioni, 1);
    if (GetParam() == 0) {
        // 2,150.00, 1,025.00 and 1,537.50 at 37.43 %: 804.75 + 383.66 + 575.49.
        EXPECT_EQ(contributi.testo(2), "1763.90");
    }
}

INSTANTIATE_TEST_SUITE_P(Aziende, QuadraturaDenunciaAziendale, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(casi().at(static_cast<std::size_t>(i.param)).nome);
                         });

}  // namespace
}  // namespace kal::filing
