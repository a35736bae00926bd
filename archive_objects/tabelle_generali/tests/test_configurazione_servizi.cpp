// The accounts of the outside services: the record kind and its layout, the codes of the web
// service and of the proxy, deciphering through the services' library (never without it, never
// for a blank password), the document-service account of a user and the archive left as found.

#include <gtest/gtest.h>

#include <filesystem>

#include "archive_objects/tabelle_generali/configurazione_servizi.hpp"
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

// A stand-in cipher of the test: the deciphered text is the stored one read backwards, so that a
// test sees which characters were handed over. It counts its calls.
class DecifraturaDiProva : public DecifraturaPassword {
  public:
    explicit DecifraturaDiProva(int& chiamate) : chiamate_(chiamate) {}
    void CriptPwdW32(std::string& b, int modo) override {
        ++chiamate_;
        if (modo == 2) b.assign(b.rbegin(), b.rend());
    }
    void CriptPwd_ExtW32(std::string& b, int modo, int lunghezza) override {
        ++chiamate_;
        if (modo == 2 && static_cast<int>(b.size()) == lunghezza) b.assign(b.rbegin(), b.rend());
    }

  private:
    int& chiamate_;
};

void archivioVuoto(const std::string& percorso) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    const auto& t = pds::uniarc01::configurazione_servizi::tracciatoArchiviazione;
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

TEST(ConfigurazioneServizi, TipoECodici) {
    testing::RadiceTemporanea radice;
    cUniBusTABConf c;
    EXPECT_EQ(c.GetPathArchivio(true), radice.dati() + "/Base/Idx/TabConf");
    EXPECT_EQ(c.TipoRecord(), "W");
    c.SetDefault(true);
    c.ImpostaFldDescrizione("Servizio fatture");
    c.ImpostaTipo(3);
    // Another kind keeps the layout and the content, and writes an empty type.
    EXPECT_EQ(c.TipoRecord(), "");
    EXPECT_EQ(c.FldDescrizione(), "Servizio fatture");
    c.SetDefault(false);
    EXPECT_EQ(c.FldTipoRecord(), "");
    c.ImpostaTipo(2);
    EXPECT_EQ(c.FldDescrizione(), "");
    EXPECT_THROW(c.FldVarnelUtente(3), std::exception);
    EXPECT_THROW(c.FldNomeUtente(), std::exception);
    c.ImpostaTipo(1);

    struct Caso {
        const char* memorizzato;
        int32_t servizio;
        int32_t proxy;
    };
    const Caso casi[] = {{"1", 1, 0}, {"3", 3, 0}, {"4", 0, 0}, {"", 0, 0},
                         {"N", 0, 1}, {"A", 0, 2}, {"M", 0, 3}, {"n", 0, 0}};
    for (const auto& k : casi) {
        EXPECT_EQ(fnEnumServizioWebFromValue(k.memorizzato), k.servizio) << k.memorizzato;
        EXPECT_EQ(fnEnumConfigurazioneProxyFromValue(k.memorizzato), k.proxy) << k.memorizzato;
    }
    c.ImpostaFldServizioWeb(7);
    EXPECT_EQ(c.FldServizioWeb(), 0);
    c.ImpostaFldConfigurazioneProxy(2);
    EXPECT_EQ(c.FldConfigurazioneProxy(), 2);
    EXPECT_EQ(c.GetValueConfigurazioneProxyFromEnum(4), "");
    EXPECT_EQ(c.GetValueConfigurazioneProxyFromEnum(3), "M");
    EXPECT_EQ(c.GetItemKey("W", 5), "K|W|5");
    EXPECT_EQ(c.IsValid(0), 0);
}

TEST(ConfigurazioneServizi, Decifratura) {
    testing::RadiceTemporanea radice;
    cUniBusTABConf c;
    c.SetDefault(true);
    // A blank password needs no library; a stored one cannot be read without it.
    EXPECT_EQ(c.DecriptPwd(), "");
    c.ImpostaFldPassword("ahc1d ");
    impostaCreaDecifraturaPassword({});
    EXPECT_THROW(c.DecriptPwd(), std::exception);

    int chiamate = 0;
    impostaCreaDecifraturaPassword(
        [&chiamate] { return std::make_unique<DecifraturaDiProva>(chiamate); });
    cUniBusTABConf d;
    d.SetDefault(true);
    EXPECT_EQ(d.DecriptPwd(), "");
    EXPECT_EQ(chiamate, 0);
    d.ImpostaFldPassword("4202arelod");
    EXPECT_EQ(d.DecriptPwd(), "dolera2024");
    // The stored form is left as it was.
    EXPECT_EQ(d.FldPassword(), "4202arelod");
    d.ImpostaTipo(2);
    // Sixty characters stored: only the first fifty are deciphered.
    d.ImpostaFldVarnelPassword(
        1, std::string(10, 'x') + "Zterces" + std::string(33, ' ') + std::string(10, 'y'));
    EXPECT_EQ(d.DecriptPwdVarnel(1), "secretZ" + std::string(10, 'x'));
    EXPECT_EQ(d.DecriptPwdVarnel(2), "");
    EXPECT_EQ(chiamate, 2);
    impostaCreaDecifraturaPassword({});
}

TEST(ConfigurazioneServizi, CredenzialiDellUtente) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.dati() + "/Base/TabConf";
    archivioVuoto(percorso);
    {
        cUniBusTABConf s;
        s.ImpostaTipo(2);
        ASSERT_GE(s.OpenArchivio(3, 1, 0), 0);
        struct Conto {
            int32_t codice;
            const char* utente;
            const char* api;
        };
        for (const auto& k : {Conto{40000, "mrossi", "fuori"}, Conto{7, "mrossi", "sette"},
                              Conto{3, "MRossi", "tre"}, Conto{12, "mrossi", "dodici"},
                              Conto{20, "lbianchi", "venti"}}) {
            s.SetDefault(true);
            s.SetKey0("T", k.codice, false);
            s.ImpostaFldVarnelUtenteGestionale(k.utente);
            s.ImpostaFldVarnelUtente(1, k.api);
            ASSERT_EQ(s.Save(2), 0);
        }
        s.SetDefault(true);
        s.SetKey0("W", 1, false);
        ASSERT_EQ(s.Save(2), 0);
    }
    cUniBusTABConf c;
    c.ImpostaTipo(2);
    // The lowest code of the user, case counting; a code beyond 32767 is never reached.
    EXPECT_EQ(c.FindCredenzialiUtente("mrossi"), 0);
    EXPECT_EQ(c.FldCodice(), 7);
    EXPECT_EQ(c.FldVarnelUtente(1), "sette");
    EXPECT_TRUE(c.IsArchivioClosed());
    EXPECT_EQ(c.FindCredenzialiUtente("Mrossi"), 1);
    EXPECT_EQ(c.FindCredenzialiUtente("lbianchi"), 0);
    EXPECT_EQ(c.FldCodice(), 20);
    c.ImpostaOttimizzaCicli(true);
    EXPECT_EQ(c.FindCredenzialiUtente("MRossi"), 0);
    EXPECT_EQ(c.FldCodice(), 3);
    EXPECT_FALSE(c.IsArchivioClosed());
    c.CloseArchivio();
    c.ImpostaOttimizzaCicli(false);
    ASSERT_GE(c.OpenArchivio(1, 1, 1), 0);
    EXPECT_EQ(c.FindCredenzialiUtente("nessuno"), 1);
    EXPECT_EQ(c.Archivio()->IndexKey(), 1);
    c.CloseArchivio();

    cUniBusTABConf w;
    EXPECT_EQ(w.ReadAccountWeb(1), 0);
    EXPECT_EQ(w.FldTipoRecord(), "W");
    EXPECT_EQ(w.ReadAccountWeb(2), 1);
    EXPECT_TRUE(w.IsArchivioClosed());
    EXPECT_EQ(w.Error()->ErrorCount(), 0);
}

}  // namespace
}  // namespace kal::archivi
