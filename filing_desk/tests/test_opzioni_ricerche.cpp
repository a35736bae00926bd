// F5 look-ups of the options page: start keys and chosen values at the positions the lists'
// archives use, and the code lists of the coded options.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "filing_desk/core/chiavi_ricerca_opzioni.hpp"
#include "filing_desk/core/codici_campo.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/vista_statica.hpp"

namespace kal::desk {
namespace {

class RicercheOpzioni : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace le = pds::lavmente_esecuzione;
        for (const pds::Campo* c : {&le::SELEZIONEVISTA_TIPO, &le::SELEZIONEVISTA_MATRICOLA})
            opzioni.AggiungiCampo(c->nome, 0, c->offset, c->lunghezza, c->lunghezza, 0);
        opzioni.Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        opzioni.Campo("TMPINPS")->ImpostaValore("1234567890");
        opzioni.Campo("TMPRINAI")->ImpostaIntero(7);
    }
    static std::string intero(int v) {
        std::string s(2, '\0');
        isam::stint(v, s.data());
        return s;
    }
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
};

// The positions are written out here as the lists' archives lay them out, so that a field that
// drifts in the shared layout catalogue breaks the look-up test.
TEST_F(RicercheOpzioni, ChiaviDiPartenza) {
    struct Caso {
        const char* nome;
        std::function<std::string()> chiave;
        std::vector<std::pair<std::size_t, std::string>> attesi;
    };
    const Caso casi[] = {
        {"mese", [&] { return fnChiaveRicercaMese(opzioni); }, {{2, intero(3)}, {4, intero(2024)}}},
        {"atele",
         [&] { return fnChiaveRicercaAtele(opzioni, 12); },
         {{0, "A"},
          {1, intero(2024)},
          {3, intero(3)},
          {5, intero(12)},
          {7, "1234567890"},
          {512, std::string(10, ' ')}}},
        {"inps",
         [&] { return fnChiaveRicercaInps(opzioni, 12); },
         {{0, "A"}, {1, intero(12)}, {3, intero(0)}, {35, "1234567890"}}},
        {"posagr",
         [] { return fnChiaveRicercaPosAgr(12); },
         {{0, "A"}, {1, intero(12)}, {3, intero(0)}}},
        {"ced",
         [&] { return fnChiaveRicercaCed(opzioni); },
         {{0, "ced "}, {4, intero(0)}, {6, intero(0)}, {131, intero(7)}, {512, intero(0)}}},
    };
    for (const Caso& c : casi) {
        const std::string chiave = c.chiave();
        ASSERT_EQ(chiave.size(), 4096u) << c.nome;
        std::string atteso(4096, ' ');
        for (const auto& [offset, valore] : c.attesi)
            atteso.replace(offset, valore.size(), valore);
        EXPECT_EQ(chiave, atteso) << c.nome;
    }
}

TEST_F(RicercheOpzioni, ValoriDelRecordScelto) {
    std::string mese(600, ' ');
    mese.replace(0, 2, "DC");
    mese.replace(2, 2, intero(9));
    mese.replace(6, 10, "ABCDEFGHIJ");
    sbSceltaMese(mese, opzioni);
    EXPECT_EQ(opzioni.Campo("TMPMESE")->Intero(), 9);
    EXPECT_EQ(opzioni.Campo("SELEZIONEVISTA_TIPO")->Valore(), "D");
    EXPECT_EQ(opzioni.Campo("SELEZIONEVISTA_MATRICOLA")->Valore(), "ABCDEFGHIJ");

    std::string posizione(600, ' ');
    posizione.replace(7, 10, "ATELE00001");
    sbSceltaAtele(posizione, opzioni);
    EXPECT_EQ(opzioni.Campo("TMPINPS")->Valore(), "ATELE00001");
    posizione.replace(35, 10, "INPS000002");
    sbSceltaInps(posizione, opzioni);
    EXPECT_EQ(opzioni.Campo("TMPINPS")->Valore(), "INPS000002");
    posizione.replace(546, 10, "CIDA000003");
    sbSceltaPosAgr(posizione, opzioni);
    EXPECT_EQ(opzioni.Campo("TMPINPS")->Valore(), "CIDA000003");

    std::string ced(2048, ' ');
    ced.replace(131, 2, intero(42));
    sbSceltaCed(ced, opzioni);
    EXPECT_EQ(opzioni.Campo("TMPRINAI")->Intero(), 42);
}

TEST(CodiciCampo, ListeDelleOpzioni) {
    struct Caso {
        const char* campo;
        std::string titolo;
        std::vector<std::string> codici;
    };
    const Caso casi[] = {
        {"TMPQUAL", "Tipo composizione", {"41", "CP", "FP", "FC", "NS", "AN"}},
        {"TMPPROAZ",
         "Tipo regolarizzazione",
         {"TT", "  ", "RS", "CM", "VE", "SS", "VN", "PE", "SN"}},
        {"MTDTIPREG", "Tipo regolarizzazione", {"RS", "CM", "VE", "SS", "VN", "PE", "SN"}},
        {"DMAGD_TIPDIC", "Tipo dichiarazione", {"P", "V"}},
        {"tmpqual", "", {}},
    };
    for (const Caso& c : casi) {
        ui::VistaStatica lista;
        sbCaricaVistaCodiciCampo(c.campo, lista);
        EXPECT_EQ(lista.titolo(), c.titolo) << c.campo;
        std::vector<std::string> codici;
        for (const auto& riga : lista.righe())
            if (riga.genere == 1) codici.push_back(riga.codice);
        EXPECT_EQ(codici, c.codici) << c.campo;
        if (!c.codici.empty()) {
            ASSERT_FALSE(lista.righe().empty());
            EXPECT_EQ(lista.righe()[0].genere, 0);
        }
    }
}

TEST(CodiciCampo, ValidazioneEDescrizione) {
    std::string descrizione = "invariata";
    EXPECT_FALSE(fnValidazioneValoreCampo("TMPQUAL", "XX", descrizione));
    EXPECT_EQ(descrizione, "invariata");
    EXPECT_FALSE(fnValidazioneValoreCampo("SCONOSCIUTO", "CP", descrizione));
    EXPECT_TRUE(fnValidazioneValoreCampo("TMPQUAL", "AN", descrizione));
    EXPECT_EQ(descrizione, "Denuncia anticipata");
    EXPECT_TRUE(fnValidazioneValoreCampo("TMPPROAZ", "  ", descrizione));
    EXPECT_EQ(descrizione, "Nessuna regolarizzazione");

    toolbox::AISRecord record(pds::mtele::tracciatoM);
    record.Campo("DMAGD_TIPDIC")->ImpostaValore("V");
    EXPECT_EQ(fnDescrizioneValoreCampo(record, "DMAGD_TIPDIC"), "Denuncia di variazione");
    record.Campo("DMAGD_TIPDIC")->ImpostaValore("Z");
    EXPECT_EQ(fnDescrizioneValoreCampo(record, "DMAGD_TIPDIC"), "");
}

}  // namespace
}  // namespace kal::desk
