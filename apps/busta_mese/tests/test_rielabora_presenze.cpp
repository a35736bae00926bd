// The stored March 2024 payslip of the sample's clerk processed again ("BIM") in a company that
// keeps attendance: the month's sheet (timetable 5 of five 8-hour days, every weekday worked) is
// brought into the payslip again and the payslip computed to its net, the figures of the sample's
// month worked in full: gross 2,150.00, INPS 68.59 (9.19 % less the 6-point relief, 3.19 %), net
// tax 289.29, net 1,792.12. After an accepted sickness statement the hours would have to be
// recomputed from the timetable, which is not built: that payslip is refused by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
namespace bu = pds::buste;
namespace pr = pds::pres;
constexpr int ORARIO = 5;

void archivio(const char* layout, const std::string& percorso) {
    if (!std::filesystem::exists(env::percorsoReale(percorso) + ".dat"))
        kal::testing::creaArchivio(layout, percorso);
    isam::rilasciaArchivio(percorso.c_str());
}

// The clerk's March sheet and its summary, timetable 5 with calendar 5, and the timetable on his
// master: the company now keeps attendance.
void presenzeDiMarzo() {
    for (const char* a : {"orari", "calenda", "eventi"})
        archivio(a, std::string("/usr/pag/base/") + a);
    for (const char* a : {"pres", "ripres"})
        archivio(a, std::string("/usr/pag/0001/") + a);
    char calendario[768];
    ASSERT_EQ(payslip::fnCreaCalendarioStandard(2024, 1, 0, 0, calendario), 0);
    pds::setIntero(calendario, pds::calenda::CA_CODICE, ORARIO);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/calenda", std::string(calendario, 768)),
              0);
    std::string orario(static_cast<std::size_t>(pds::orari::tracciato.lunghezza), '\0');
    pds::setLettera(orario, pds::orari::OR_TIPO, 'A');
    pds::setIntero(orario, pds::orari::OR_CODICE, ORARIO);
    pds::setIntero(orario, pds::orari::OR_CALENDARIO, ORARIO);
    pds::setDec(orario, pds::orari::OR_ORE_EXTRA, core::Dec::daIntero(8));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/orari", orario), 0);
    std::string s(static_cast<std::size_t>(pds::ripres::tracciato.lunghezza), '\0');
    pds::setLettera(s, pds::ripres::RP_TIPO, 'R');
    pds::setIntero(s, pds::ripres::RP_ANNO, 2024);
    pds::setIntero(s, pds::ripres::RP_MESE, 3);
    pds::setIntero(s, pds::ripres::RP_DIPENDENTE, 1);
    pds::setIntero(s, pds::ripres::RP_CODICE_ORARIO, ORARIO);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/ripres", s), 0);
    for (int g = 1; g <= 31; ++g) {
        const std::string nome = kal::testing::nomeGiorno(2024, 3, g);
        const bool riposo = nome == "SAB" || nome == "DOM";
        std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
        pds::setLettera(r, pr::PR_TIPO, 'A');
        pds::setIntero(r, pr::PR_ANNO, 2024);
        pds::setIntero(r, pr::PR_MESE, 3);
        pds::setIntero(r, pr::PR_GIORNO, g);
        pds::setIntero(r, pr::PR_DIPENDENTE, 1);
        pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, nome);
        pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
        pds::setDec(r, pr::PR_ORE, riposo ? core::Dec{} : core::Dec::daIntero(8));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
    }
    ASSERT_NO_FATAL_FAILURE(app::prova::ritoccaAnagraficaImpiegato(
        [](char* a) { pds::setIntero(a, pds::dip::DIP_CODICE_ORARIO, ORARIO); }));
}

app::prova::Esecuzione rielabora() {
    app::RichiestaBusta r{1, 1, 2024, 3};
    r.operazione = "BIM";
    r.salva = false;
    return app::prova::eseguiCatturando([&] { return app::calcolaBustaMese(r, stdout); });
}

TEST(RielaboraPresenze, BustaDiUnaDittaConPresenzeRicalcolata) {
    for (const bool malattia : {false, true}) {
        SCOPED_TRACE(malattia);
        kal::testing::RadiceTemporanea radice;
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice.cartella() + "/campione"), 0);
        env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
        ASSERT_NO_FATAL_FAILURE(presenzeDiMarzo());
        if (malattia) {
            ASSERT_NO_FATAL_FAILURE(app::prova::ritoccaBustaMemorizzata(
                1, 3, [](char* b) { pds::setLettera(b, bu::BU_MALATTIA, 'S'); }));
        }
        const app::prova::Esecuzione e = rielabora();
        const bool rifiutata =
            e.testo.find("il passo sbRicalcolaOrePresenzeDaOrario non e' ancora disponibile") !=
            std::string::npos;
        EXPECT_EQ(rifiutata, malattia) << e.testo;
        EXPECT_EQ(e.esito, malattia ? 1 : 0) << e.testo;
        if (!malattia) {
            for (const char* riga :
                 {"Esito: 0 (busta calcolata)\n", "Totale lordo: 2150.00\n",
                  "Ritenute INPS: 68.59\n", "Imposta netta: 289.29\n", "Netto in euro: 1792.12\n"})
                EXPECT_NE(e.testo.find(riga), std::string::npos) << riga << e.testo;
        }
    }
}

}  // namespace
