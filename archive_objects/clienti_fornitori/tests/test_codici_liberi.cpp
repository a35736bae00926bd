// Free customer and supplier codes on fixture master data of company 12: the code after the
// highest, the lowest free code and the free codes between used ones, with and without the
// invoicing product's web log of new subjects (a fake of the outside object).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_aziende.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::archivi {
namespace {

constexpr int AZIENDA = 12;

// The web log: codes by record letter; counts its reads and opens.
struct WebLogFinto : WebLogNominativi {
    std::set<std::pair<std::string, int32_t>>* codici = nullptr;
    int* letture = nullptr;
    int fd = -1, indice = 0;
    std::pair<std::string, int32_t> chiave;
    void ImpostaError(Collettore) override {}
    void DisattivaProgress() override {}
    void ImpostaCodiceAzienda(int32_t) override {}
    void ImpostaOttimizzaCicli(bool) override {}
    int Fd() const override { return fd; }
    int Index() const override { return indice; }
    void ImpostaIndex(int k) override { indice = k; }
    int OpenArchivio(int, int, int k) override {
        indice = k;
        return fd = 7;
    }
    void SetKey0(const std::string& t, int32_t c, bool) override { chiave = {t, c}; }
    int Read() override {
        ++*letture;
        return codici->count(chiave) ? 0 : 1;
    }
    void CloseArchivio() override { fd = -1; }
};

void costruisci(const std::string& percorso, const pds::Tracciato& t) {
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    std::filesystem::remove(env::percorsoReale(percorso) + ".dat");
    std::filesystem::remove(env::percorsoReale(percorso) + ".idx");
    const auto chiavi = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso.c_str(), t.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0);
}

class CodiciLiberi : public ::testing::Test {
  protected:
    void SetUp() override {
        isam::scriviElencoErrori(radice.programmi() + "/etc/errori.lst");
        impostaCreaWebLog([this] {
            auto w = std::make_unique<WebLogFinto>();
            w->codici = &nelLog;
            w->letture = &letture;
            return w;
        });
    }
    void TearDown() override { impostaCreaWebLog({}); }

    // The master data hold exactly these subjects.
    void soggetti(std::initializer_list<std::pair<const char*, int32_t>> elenco) {
        costruisci(radice.dati() + "/Cont/00012/CFAna", pds::uniarc01::cfana::anagrafiche);
        cUniBusCFANA a;
        a.ImpostaCodiceAzienda(AZIENDA);
        ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
        for (const auto& [tipo, codice] : elenco) {
            a.SetDefault(a.GetEnumTipoRecordFromValue(tipo), true);
            a.SetKey0(tipo, codice);
            ASSERT_EQ(a.Save(2), 0);
        }
    }
    // The invoicing product installed at release 02.18.10, with company 12 among its own.
    void conFatturazione() {
        std::filesystem::create_directories(radice.programmi() + "/Bin");
        std::ofstream(radice.programmi() + "/Bin/fatturazione.cmp") << "x";
        std::ofstream(radice.programmi() + "/etc/fatturazione.mnu") << "release=02.18.10\n";
        costruisci("/usr/mag/base/pers", pds::uniarc01::basper01::tracciato);
        toolbox::AISArchivio pers;
        ASSERT_TRUE(pers.OpenTable("/usr/mag/base/pers", 3, 1, 0));
        toolbox::AISRecord r(pds::uniarc01::basper01::tracciato);
        r.ImpostaNumeroArchivio(pers.NumeroArchivio());
        r.Campo("PTIPORECORD")->ImpostaValore("A");
        r.Campo("PCODI")->ImpostaIntero(AZIENDA);
        ASSERT_EQ(r.Save(2), 0);
    }
    std::unique_ptr<cUniBusCFANA> anagrafiche() {
        auto a = std::make_unique<cUniBusCFANA>();
        a->ImpostaCodiceAzienda(AZIENDA);
        return a;
    }

    testing::RadiceTemporanea radice;
    std::set<std::pair<std::string, int32_t>> nelLog;
    int letture = 0;
};

TEST_F(CodiciLiberi, SenzaRegistroWeb) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, int32_t>> soggetti;
        int tipo;
        int32_t nuovo, primoLibero;
        std::vector<int32_t> liberi;
    };
    const Caso casi[] = {
        {"fornitori 1 2 7", {{"F", 1}, {"F", 2}, {"F", 7}}, 2, 8, 3, {3, 4, 5, 6}},
        {"fornitori 1 2 4", {{"F", 1}, {"F", 2}, {"F", 4}}, 2, 5, 3, {3}},
        // Nothing above the highest code is listed.
        {"fornitori 1 2 3", {{"F", 1}, {"F", 2}, {"F", 3}}, 2, 4, 4, {}},
        {"clienti 1 2 3 e poi fornitori", {{"C", 1}, {"C", 2}, {"C", 3}, {"F", 9}}, 1, 4, 4, {}},
        {"nessun fornitore", {{"C", 1}}, 2, 1, 1, {}},
        {"clienti 2 3 7", {{"C", 2}, {"C", 3}, {"C", 7}}, 1, 8, 1, {1, 4, 5, 6}},
        // The highest code at the limit of the numbering: no code left after it.
        {"fornitore al limite", {{"F", 32767}}, 2, 0, 1, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        costruisci(radice.dati() + "/Cont/00012/CFAna", pds::uniarc01::cfana::anagrafiche);
        {
            cUniBusCFANA a;
            a.ImpostaCodiceAzienda(AZIENDA);
            ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
            for (const auto& [tipo, codice] : c.soggetti) {
                a.SetDefault(a.GetEnumTipoRecordFromValue(tipo), true);
                a.SetKey0(tipo, codice);
                ASSERT_EQ(a.Save(2), 0);
            }
        }
        auto a = anagrafiche();
        EXPECT_EQ(a->MaxCodice(), 32767);
        EXPECT_EQ(a->CF_NewCode(c.tipo), c.nuovo);
        EXPECT_EQ(a->CF_GetFirstCodiceDisponibile(c.tipo), c.primoLibero);
        const auto liberi = a->GetCodiciDisponibili(c.tipo);
        if (c.nuovo == 0) {
            // Every code below the highest is free.
            EXPECT_EQ(liberi.size(), 32766u);
        } else {
            EXPECT_EQ(liberi, c.liberi);
        }
        EXPECT_TRUE(a->IsArchivioClosed());
        EXPECT_EQ(a->Error()->ErrorCount(), 0);
    }
    EXPECT_EQ(letture, 0);
}

TEST_F(CodiciLiberi, InizioELimiteDellaRicercaDeiCodiciLiberi) {
    soggetti({{"C", 2}, {"C", 3}, {"C", 7}});
    auto a = anagrafiche();
    EXPECT_EQ(a->GetCodiciDisponibiliExt(1, 5, 0), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(a->GetCodiciDisponibiliExt(1, 0, 2), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(a->GetCodiciDisponibiliExt(1, 0, -1), std::vector<int32_t>{});
    // Through the class's own progress object, shown: the same lists, the plain list from the
    // first code without limit.
    a->Progress()->ImpostaVisible(true);
    EXPECT_EQ(a->GetCodiciDisponibiliExt(1, 5, 2), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(a->GetCodiciDisponibili(1), (std::vector<int32_t>{1, 4, 5, 6}));
    EXPECT_EQ(a->Progress()->Testo(1), "Ricerca codici disponibili Clienti");
    EXPECT_EQ(a->CF_GetFirstCodiceDisponibile(1), 1);
    EXPECT_EQ(a->Progress()->Corse().back(), "cUniBusCFANA.FirstCodiceDisponibile");
}

TEST_F(CodiciLiberi, IlRegistroWebTieneOccupatiICodiciDeiClienti) {
    conFatturazione();
    struct Caso {
        const char* nome;
        std::vector<int32_t> clienti;
        std::set<std::pair<std::string, int32_t>> registro;
        int32_t nuovo, primoLibero;
        std::vector<int32_t> liberi;
    };
    const Caso casi[] = {
        {"1-4, registro 5 6", {1, 2, 3, 4}, {{"c", 5}, {"C", 6}}, 7, 7, {}},
        {"1 3 4, registro 2", {1, 3, 4}, {{"c", 2}}, 5, 5, {}},
        {"1 5, registro 2", {1, 5}, {{"C", 2}}, 6, 3, {3, 4}},
        {"99, registro 100 101", {99}, {{"c", 100}, {"C", 101}}, 102, 1, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        costruisci(radice.dati() + "/Cont/00012/CFAna", pds::uniarc01::cfana::anagrafiche);
        {
            cUniBusCFANA a;
            a.ImpostaCodiceAzienda(AZIENDA);
            ASSERT_GE(a.OpenArchivio(3, 1, 0), 0);
            for (int32_t codice : c.clienti) {
                a.SetDefault(1, true);
                a.SetKey0("C", codice);
                ASSERT_EQ(a.Save(2), 0);
            }
        }
        nelLog = c.registro;
        auto a = anagrafiche();
        EXPECT_EQ(a->MaxCodice(), 9999999);
        EXPECT_EQ(a->CF_NewCode(1), c.nuovo);
        EXPECT_EQ(a->CF_GetFirstCodiceDisponibile(1), c.primoLibero);
        if (c.nome[0] != '9') {
            EXPECT_EQ(a->GetCodiciDisponibili(1), c.liberi);
        }
        EXPECT_EQ(a->Error()->ErrorCount(), 0);
    }
    // A code held only under "C" is found after two reads.
    nelLog = {{"C", 42}};
    letture = 0;
    auto a = anagrafiche();
    EXPECT_EQ(a->ExistInWebLog(42), 0);
    EXPECT_EQ(letture, 2);
    EXPECT_EQ(a->ExistInWebLog(43), 1);
}

TEST_F(CodiciLiberi, SenzaLaFatturazioneIlRegistroNonSiConsulta) {
    soggetti({{"C", 1}, {"C", 2}});
    nelLog = {{"c", 3}};
    auto a = anagrafiche();
    EXPECT_EQ(a->ExistInWebLog(3), 1);
    EXPECT_EQ(a->CF_NewCode(1), 3);
    EXPECT_EQ(letture, 0);
}

}  // namespace
}  // namespace kal::archivi
