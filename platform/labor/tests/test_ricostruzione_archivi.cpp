// The declaration area's company and employee archives rebuilt from the payroll's: names and tax
// codes brought over, the area's own sender code kept, each employee's latest card up to the
// run's year as his one card, a missing payroll archive reported.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>

#include "platform/descriptors/tracciato.hpp"
#include "platform/labor/ricostruzione_archivi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::labor::svc5 {
namespace {

// The record of the key of `codice` (and year 0 for an employee card); empty when absent.
std::string leggi(const char* layout, const std::string& percorso, long codice) {
    toolbox::AISArchivio archivio;
    EXPECT_TRUE(archivio.OpenTable(percorso, 1, 1, 0)) << percorso;
    toolbox::AISRecord r(*pds::trovaTracciato(layout));
    r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    const bool scheda = std::string(layout) == "dip";
    r.Campo(scheda ? "DIP_TIPO" : "LD_TIPO")->ImpostaValore("A");
    r.Campo(scheda ? "DIP_NUMERO" : "LD_DITTA")->ImpostaIntero(codice);
    if (scheda) r.Campo("DIP_ANNO")->ImpostaIntero(0);
    return r.Refresh() == 0 ? r.Buffer() : std::string();
}

TEST(RicostruzioneArchivi, LeDitteDellePagheConIlMittenteDellAreaDenunce) {
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    for (const auto& [codice, nome, cf] :
         {std::tuple{1, "ALFA SRL", "08412350152"}, std::tuple{2, "BETA SNC", "01234560157"}})
        testing::aggiungiRecord("/usr/pag/base/ditte", testing::CostruttoreRecord("ditte")
                                                           .testo("DT_TIPO", "A")
                                                           .intero("DT_DITTA", codice)
                                                           .testo("DT_RAGIONE_SOCIALE", nome)
                                                           .byte(3, cf)
                                                           .dati());
    // Company 1 is already in the declaration area, under an old name and with its sender.
    testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
    testing::aggiungiRecord("/usr/lav/base/lavditte", testing::CostruttoreRecord("lavditte")
                                                          .testo("LD_TIPO", "A")
                                                          .intero("LD_DITTA", 1)
                                                          .testo("LD_RAGIONE_SOCIALE", "ALFA SAS")
                                                          .intero("LD_CODICE_MITTENTE", 3)
                                                          .dati());
    ASSERT_EQ(fnRicostruzioneArchivioDitteLAVW32(0), 0);
    toolbox::AISRecord r(*pds::trovaTracciato("lavditte"));
    r.ImpostaBuffer(leggi("lavditte", "/usr/lav/base/lavditte", 1));
    EXPECT_EQ(r.Campo("LD_RAGIONE_SOCIALE")->Valore().substr(0, 8), "ALFA SRL");
    EXPECT_EQ(r.Campo("LD_CODICE_FISCALE")->Valore().substr(0, 11), "08412350152");
    EXPECT_EQ(r.Campo("LD_CODICE_MITTENTE")->Intero(), 3) << "the area's own field is kept";
    r.ImpostaBuffer(leggi("lavditte", "/usr/lav/base/lavditte", 2));
    EXPECT_EQ(r.Campo("LD_RAGIONE_SOCIALE")->Valore().substr(0, 8), "BETA SNC");

    testing::RadiceTemporanea vuota;
    testing::PromptScriptato senzaPaghe;
    senzaPaghe.atteso(base::GenereMessaggio::Errore, "in apertura archivio </usr/pag/base/ditte>");
    EXPECT_NE(fnRicostruzioneArchivioDitteLAVW32(0), 0);
}

// ROSSI MARIO has cards of 2023 and 2024, and one of 2025 that a run of 2024 does not take;
// BIANCHI ANNA only one of 2023. The declaration area gets one card each, of year 0.
TEST(RicostruzioneArchivi, OgniDipendenteConLUltimaSchedaDellAnno) {
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    for (const auto& [codice, anno, cognome, cf] :
         {std::tuple{7, 2023, "ROSSI", "RSSMRA80A01H501U"},
          std::tuple{7, 2024, "ROSSI M.", "RSSMRA80A01H501U"},
          std::tuple{7, 2025, "ROSSI 2025", "RSSMRA80A01H501U"},
          std::tuple{8, 2023, "BIANCHI", "BNCNNA85M41F205Q"}})
        testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                         .testo("DIP_TIPO", "A")
                                                         .intero("DIP_NUMERO", codice)
                                                         .intero("DIP_ANNO", anno)
                                                         .testo("DIP_COGNOME", cognome)
                                                         .testo("DIP_CODICE_LAVORATORE", cf)
                                                         .dati());
    const std::string lista = radice.dati() + "/ditte_scelte";
    std::ofstream(lista) << "1\n";
    std::string parametri(512, ' ');
    ASSERT_EQ(fnRicostruzioneArchiviDipLAVW32(2024, 1, lista.c_str(), parametri.data(), 0), 0);
    toolbox::AISRecord r(*pds::trovaTracciato("dip"));
    r.ImpostaBuffer(leggi("dip", "/usr/lav/0001/dip", 7));
    EXPECT_EQ(r.Campo("DIP_COGNOME")->Valore().substr(0, 8), "ROSSI M.");
    r.ImpostaBuffer(leggi("dip", "/usr/lav/0001/dip", 8));
    EXPECT_EQ(r.Campo("DIP_CODICE_LAVORATORE")->Valore(), "BNCNNA85M41F205Q");
    EXPECT_EQ(parametri, std::string(512, ' '));

    std::ofstream(lista) << "2\n";
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio </usr/pag/0002/dip>");
    EXPECT_NE(fnRicostruzioneArchiviDipLAVW32(2024, 1, lista.c_str(), parametri.data(), 0), 0);
}

}  // namespace
}  // namespace kal::labor::svc5
