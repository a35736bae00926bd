#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/tests/figlio_prova.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "testing/archivi_prova.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {
namespace {

using namespace prova_anagrafica;

std::string codiceDi(const char* posizione) {
    return std::string(pds::posto(posizione, pds::inps::IN_CODICE), 10);
}

class PosizioniInps : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("lavinps", "/usr/lav/base/lavinps");
    }
};

TEST_F(PosizioniInps, AccentrataUltimaInOrdineDiChiave) {
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111", true));
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(2, "2222222222"));
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(3, "3333333333", true));
    char r[LUNGHEZZA_POSIZIONE_INPS];
    EXPECT_EQ(fnLeggiPosizioneINPS_ConAccentramento(AZIENDA, r), 1);
    EXPECT_EQ(codiceDi(r), "3333333333");
    EXPECT_EQ(fnLeggiPosizioneINPS_ConAccentramento(AZIENDA, nullptr), 1);
    EXPECT_EQ(fnLeggiPosizioneINPS_ConAccentramento(AZIENDA + 1, r), 0);
}

// Within a person's reads the walk's answer is kept: a change this process makes to the positions
// is seen at once, one of another process from the next person's reads on.
TEST_F(PosizioniInps, AccentrataTenutaNelleLettureDellaPersona) {
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111", true));
    char r[LUNGHEZZA_POSIZIONE_INPS];
    const auto accentrata = [&r]() {
        std::memset(r, ' ', sizeof r);
        return fnLeggiPosizioneINPS_ConAccentramento(AZIENDA, r) == 1 ? codiceDi(r) : "";
    };
    const auto aggiungiDaAltroProcesso = [](const std::string& record) {
        isam::prova::Figlio figlio([&record](isam::prova::Figlio&) {
            return kal::testing::aggiungiRecord("/usr/pag/base/inps", record) == 0 ? 0 : 1;
        });
        return figlio.attendi();
    };
    {
        const labor::AmbitoLettureBusta letture;
        EXPECT_EQ(accentrata(), "1111111111");
        ASSERT_EQ(aggiungiDaAltroProcesso(posizione(2, "2222222222", true)), 0);
        EXPECT_EQ(accentrata(), "1111111111") << "another process's change, same person";
        EXPECT_EQ(fnLeggiPosizioneINPS_ConAccentramento(AZIENDA, nullptr), 1);
    }
    {
        const labor::AmbitoLettureBusta letture;
        EXPECT_EQ(accentrata(), "2222222222") << "the next person";
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(3, "3333333333", true));
        EXPECT_EQ(accentrata(), "3333333333") << "this process's change";
    }
    EXPECT_EQ(fnLeggiPosizioneINPS_ConAccentramento(AZIENDA + 1, r), 0);
}

TEST_F(PosizioniInps, PosizioneDellaBustaPerGenere) {
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111"));
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(2, "2222222222"));
    struct Caso {
        char genere;
        int numero;
        int atteso;
        const char* codice;
    };
    const Caso casi[] = {
        {'B', 2, 1, "2222222222"}, {'A', 1, 1, "1111111111"}, {'C', 2, 1, "2222222222"},
        {'I', 1, 1, "1111111111"}, {'L', 2, 1, "2222222222"}, {'D', 1, 0, nullptr},
        {'B', 7, 0, nullptr},
    };
    for (const Caso& c : casi) {
        const std::string b = busta(2024, 1, 3, c.genere, 0, c.numero).dati();
        char r[LUNGHEZZA_POSIZIONE_INPS];
        std::memset(r, ' ', sizeof r);
        const int esito = fnLeggiPosizioneINPS_Busta(AZIENDA, b.data(), r);
        EXPECT_EQ(esito > 0 ? 1 : 0, c.atteso) << c.genere << c.numero;
        if (c.codice) {
            EXPECT_EQ(codiceDi(r), c.codice) << c.genere << c.numero;
        }
    }
}

TEST_F(PosizioniInps, AccentrataPrevaleSuBustaEDipendente) {
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111"));
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(2, "2222222222", true));
    const std::string b = busta(2024, 1, 3, 'D').dati();
    const std::string d = testing::CostruttoreRecord("dip").intero("DIP_POSIZIONE_INPS", 1).dati();
    char r[LUNGHEZZA_POSIZIONE_INPS];
    EXPECT_EQ(fnLeggiPosizioneINPS_Busta(AZIENDA, b.data(), r), 1);
    EXPECT_EQ(codiceDi(r), "2222222222");
    EXPECT_EQ(fnLeggiPosizioneINPS_Dipendente(AZIENDA, d.data(), r), 1);
    EXPECT_EQ(codiceDi(r), "2222222222");
}

TEST_F(PosizioniInps, NumeroDaCodiceNeiDueArchivi) {
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(4, "4444444444"));
    kal::testing::aggiungiRecord("/usr/lav/base/lavinps", posizione(9, "9999999999"));
    EXPECT_EQ(fnCercaProgressivoPosizioneINPS(AZIENDA, "4444444444", "/usr/pag/base/inps"), 4);
    EXPECT_EQ(fnCercaProgressivoPosizioneINPS(AZIENDA, "9999999999", "/usr/pag/base/inps"), 0);
    EXPECT_EQ(fnCercaPosizioneINPS_DaMatricola(AZIENDA, "4444444444"), 4);
    EXPECT_EQ(fnCercaPosizioneINPS_DaMatricola(AZIENDA, "9999999999"), 9);
    EXPECT_EQ(fnCercaPosizioneINPS_DaMatricola(AZIENDA, "0000000000"), 0);
    EXPECT_EQ(fnCercaProgressivoPosizioneINPS(AZIENDA, "4444444444", "/usr/pag/base/manca"), 0);
}

TEST_F(PosizioniInps, FiltroDellaDenunciaSuRecordEBusta) {
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, "1111111111"));
    const std::string pos = posizione(1, "1111111111");
    const std::string b = busta(2024, 1, 3, 'B', 0, 1).dati();
    struct Caso {
        const char* filtro;
        const char* codiceRecord;
        int diversa;
    };
    const Caso casi[] = {
        {"", "1111111111", 0},
        {"1111111111", "1111111111", 0},
        {"5555555555", "5555555555", 1},
    };
    for (const Caso& c : casi) {
        const std::string p = parametri(2024, 3, c.filtro);
        std::string lavoratore(2048, ' ');
        sbImpostaPosizioneINPSRecord(p.data(), lavoratore.data(), pos.data());
        EXPECT_EQ(pds::testo(lavoratore, pds::mtele::MT_POSIZIONE), c.codiceRecord) << c.filtro;
        EXPECT_EQ(fnIsPosizioneINPSBustaDiversa(p.data(), b.data()), c.diversa) << c.filtro;
    }
}

TEST_F(PosizioniInps, NumeroDaModuloEMatricola) {
    kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(4, "4444444444"));
    const struct {
        int azienda, tipo;
        const char* codice;
        int atteso;
    } casi[] = {{AZIENDA, 1, "4444444444", 4},
                {AZIENDA, 1, "5555555555", 0},
                {AZIENDA, 3, "4444444444", 0},
                {0, 1, "4444444444", 0},
                {AZIENDA, 1, nullptr, 0}};
    for (const auto& c : casi)
        EXPECT_EQ(fnLeggiPosINPS_DaModuloEMatricolaW32(c.azienda, c.tipo, c.codice), c.atteso)
            << c.azienda << "/" << c.tipo;
}

TEST(PosizioniInpsSenzaArchivio, NessunaPosizioneNessunMessaggio) {
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    const std::string b = testing::CostruttoreRecord("buste")
                              .testo("BU_GENERE", "B")
                              .intero("BU_POSIZIONE_INPS", 1)
                              .dati();
    char r[LUNGHEZZA_POSIZIONE_INPS];
    EXPECT_EQ(fnLeggiPosizioneINPS_Busta(AZIENDA, b.data(), r), 0);
    EXPECT_EQ(fnLeggiPosizioneINPS_ConAccentramento(AZIENDA, r), 0);
    EXPECT_EQ(fnCercaPosizioneINPS_DaMatricola(AZIENDA, "1111111111"), 0);
}

TEST(OpzioniBusta, CampiDelGenereEOpzioneDelDipendente) {
    struct Caso {
        char opzione;
        char genere;
        bool numero, codice;
        int n, s;
    };
    const Caso casi[] = {
        {'N', 'B', true, true, 1, 0}, {'S', 'A', true, true, 0, 1},  {'N', 'C', true, true, 1, 0},
        {'S', 'L', true, true, 0, 1}, {'N', 'B', true, false, 0, 0}, {'S', 'I', false, true, 0, 0},
        {' ', 'B', true, true, 0, 0},
    };
    for (const Caso& c : casi) {
        const std::string d = testing::CostruttoreRecord("dip")
                                  .testo("DIP_OPZIONE", std::string(1, c.opzione))
                                  .dati();
        const bool base = c.genere == 'A' || c.genere == 'B';
        testing::CostruttoreRecord cb("cbuste");
        cb.testo("CB_GENERE", std::string(1, c.genere));
        if (c.numero) cb.intero(base ? "CB_OPZIONE_NUMERO" : "CB_OPZIONE_NUMERO_CIL", 3);
        if (c.codice) cb.testo(base ? "CB_OPZIONE_CODICE" : "CB_OPZIONE_CODICE_CIL", "X1");
        const std::string causali = cb.dati();
        EXPECT_EQ(fnVerificaCampiBustaOpzioneN(d.data(), causali.data()), c.n)
            << c.opzione << c.genere << c.numero << c.codice;
        EXPECT_EQ(fnVerificaCampiBustaOpzioneS(d.data(), causali.data()), c.s)
            << c.opzione << c.genere << c.numero << c.codice;
    }
}

}  // namespace
}  // namespace kal::filing
