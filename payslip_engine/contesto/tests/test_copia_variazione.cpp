// The variation copy of a stored payslip in the HOME folder's varbu: the archive re-created from
// its template, every record of the payslip copied as stored, the copy read back, and a variation
// undone from it leaving the payslip's archives as they were before the variation.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/testata/variazione_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace vb = pds::varbu;
namespace klb = pds::chiave_lavoro_busta;
using base::GenereMessaggio;

const std::string CARTELLA = "/usr/pag/0004/";

struct Archivio {
    const char* nome;
    const pds::Tracciato* tracciato;
    char lettera;
};
const Archivio ARCHIVI[] = {{"buste", &bu::tracciato, 'B'},
                            {"cbuste", &pds::cbuste::tracciato, 'C'},
                            {"abuste", &ab::tracciato, 'D'},
                            {"abuste", &ab::tracciato, 'E'},
                            {"rbuste", &pds::rbuste::tracciato, 'R'},
                            {"sbuste", &pds::sbuste::tracciato, 'S'},
                            {"bustece", &pds::bustece::tracciato, 'F'}};

class CopiaVariazione : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0004"));
        env::impostaImpostazione("HOME", radice_.home());
        ASSERT_EQ(pds::generaModello(radice_.dati(), vb::tracciato), 0);
        for (const char* a : {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece"})
            testing::creaArchivio(a, CARTELLA + a);
    }
    void TearDown() override {
        env::impostaCartellaCorrente("");
        env::impostaImpostazione("HOME", "");
    }
    // A record of payslip `numero` of employee 12, March 2024, whose body is filled from `seme`.
    static std::string record(const Archivio& a, char seme, int numero = 0) {
        pds::Record r(*a.tracciato);
        for (int i = klb::KLB_PRIMO_CAMPO.offset; i < r.lunghezza(); ++i)
            r.dati()[i] = static_cast<char>(seme + i % 7);
        pds::setLettera(r.dati(), klb::KLB_LETTERA, a.lettera);
        pds::setIntero(r.dati(), klb::KLB_ANNO, 2024);
        pds::setIntero(r.dati(), klb::KLB_DIPENDENTE, 12);
        pds::setIntero(r.dati(), klb::KLB_MESE, 3);
        pds::setLettera(r.dati(), klb::KLB_GENERE, 'B');
        pds::setIntero(r.dati(), klb::KLB_NUMERO, numero);
        return r.immagine();
    }
    // The stored records of every archive of the payslip's key, one after the other.
    static std::string archivi() {
        std::string tutto;
        for (const Archivio& a : ARCHIVI) {
            isam::ArchivioAperto f(CARTELLA + a.nome, 'r', 'm');
            std::string r = record(a, 'x');
            tutto += f.leggiEsatto(r) == 0 ? r : std::string("assente");
        }
        return tutto;
    }
    // Every record of the variation archive, in key order.
    std::vector<std::string> copie() const {
        std::vector<std::string> tutte;
        isam::ArchivioAperto f(radice_.home() + "/varbu", 'r', 'm');
        std::string r(static_cast<std::size_t>(vb::tracciato.lunghezza), '\0');
        for (int rc = f.leggiPrimo(r); rc == 0; rc = f.leggiSuccessivo(r))
            tutte.push_back(r);
        return tutte;
    }
    void memorizza(char seme) {
        for (const Archivio& a : ARCHIVI) {
            isam::ArchivioAperto f(CARTELLA + a.nome, 'u', 'm');
            const std::string r = record(a, seme);
            if (f.aggiungi(r) == isam::EDUPL) {
                ASSERT_EQ(f.riscrivi(r), 0);
            }
        }
        const std::string b = record(ARCHIVI[0], seme);
        std::memcpy(ctx_.busta(), b.data(), b.size());
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, 0);
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, 0);
};

// The copy taken at the opening, the payslip varied and saved, the variation undone: every record
// of the payslip is back as it was stored before, byte for byte; a second copy of the same payslip
// rewrites the first instead of adding to it.
TEST_F(CopiaVariazione, LaCopiaRiportaLaBustaComeEraPrimaDellaVariazione) {
    memorizza('o');
    const std::string prima = archivi();
    ctx_->tipoConguaglio = pds::intero(ctx_.busta(), bu::BU_TIPO_CONGUAGLIO);
    ASSERT_EQ(fnCreaArchivioVarbu(), 0);
    ASSERT_EQ(fnSalvaCopiaBustaVarbu(ctx_.get(), ctx_.busta()), 0);
    ASSERT_EQ(fnSalvaCopiaBustaVarbu(ctx_.get(), ctx_.busta()), 0);
    const std::vector<std::string> copiate = copie();
    ASSERT_EQ(copiate.size(), std::size(ARCHIVI));
    for (const std::string& c : copiate)
        EXPECT_EQ(pds::intero(c.data(), vb::VB_NUMERO), 0);

    memorizza('v');
    // The treasury-fund amounts of the other data in memory are the ones the undo keeps.
    const std::string d = record(ARCHIVI[2], 'o');
    std::memcpy(ctx_->altriDatiBusta, d.data(), d.size());
    ctx_->recordRBuste = rbuste_.data();
    ctx_->datiSBuste = sbuste_.data();
    ctx_->datiBusteCE = bustece_.data();
    testing::PromptScriptato prompt;
    ASSERT_EQ(fnLeggiVariazioneBusta(ctx_.get()), 0);
    ASSERT_EQ(fnAnnullaVariazioneBusta(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_EQ(archivi(), prima);
}

TEST_F(CopiaVariazione, LArchivioRicreatoEVuotoESenzaModelloSiSegnala) {
    memorizza('o');
    ASSERT_EQ(fnCreaArchivioVarbu(), 0);
    ASSERT_EQ(fnSalvaCopiaBustaVarbu(ctx_.get(), ctx_.busta()), 0);
    ASSERT_FALSE(copie().empty());
    ASSERT_EQ(fnCreaArchivioVarbu(), 0);
    EXPECT_TRUE(copie().empty());

    std::filesystem::remove(radice_.dati() + "/pag/base/idx/varbu.dat");
    std::filesystem::remove(radice_.dati() + "/pag/base/idx/varbu.idx");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Errore, "in apertura file: varbu");
    EXPECT_EQ(fnCreaArchivioVarbu(), 1);
    EXPECT_TRUE(prompt.esaurito());
}

// A payslip without its pay-item record, or without a companion, cannot be copied whole: the copy
// says so (the pay items by message, a companion through its reader).
TEST_F(CopiaVariazione, UnRecordMancanteFermaLaCopia) {
    struct Caso {
        const char* archivio;
        char lettera;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{"cbuste", 'C', "in lettura file: cbuste"}, Caso{"rbuste", 'R', ""},
                          Caso{"bustece", 'F', ""}}) {
        SCOPED_TRACE(c.archivio);
        memorizza('o');
        {
            isam::ArchivioAperto f(CARTELLA + c.archivio, 'u', 'm');
            for (const Archivio& x : ARCHIVI)
                if (x.lettera == c.lettera) {
                    ASSERT_EQ(f.cancella(record(x, 'o')), 0);
                }
        }
        ASSERT_EQ(fnCreaArchivioVarbu(), 0);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        if (*c.messaggio != '\0') prompt.atteso(GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(fnSalvaCopiaBustaVarbu(ctx_.get(), ctx_.busta()), 1);
        EXPECT_TRUE(prompt.esaurito());
    }
}

// The copy read back for a payslip processed again: its own copies (selector 1), or the copy of
// the payslip before it (selector 0), whose amount at 1181 becomes the carried amount.
TEST_F(CopiaVariazione, LaRiletturaDellaCopia) {
    ASSERT_EQ(fnCreaArchivioVarbu(), 0);
    auto copia = [&](char lettera, int numero) {
        std::string r = record(Archivio{"", &bu::tracciato, lettera}, 'o', numero);
        if (lettera == 'B') pds::setDec(r.data(), bu::BU_CONGUAGLIO_PORTATO, testing::dec("42.50"));
        r.resize(static_cast<std::size_t>(vb::tracciato.lunghezza), '\0');
        ASSERT_EQ(testing::aggiungiRecord(radice_.home() + "/varbu", r), 0);
    };
    copia('B', 0);
    copia('C', 1);
    copia('B', 1);
    pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, 12);
    struct Caso {
        int numero;
        int selettore;
        int esito;
        const char* messaggio;
        const char* riportato;
    };
    for (const Caso& c : {Caso{1, 0, 0, "", "42.50"}, Caso{0, 0, 1, "", "0.00"},
                          Caso{1, 1, 1, "in lettura file: varbu [3]", "0.00"},
                          Caso{2, 1, 1, "in lettura file: varbu [1]", "0.00"}}) {
        SCOPED_TRACE(std::to_string(c.numero) + "/" + std::to_string(c.selettore));
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        core::Dec{}.salva(ctx_->progressivi.importoRiportato, 7);
        testing::PromptScriptato prompt;
        if (*c.messaggio != '\0') prompt.atteso(GenereMessaggio::Errore, c.messaggio);
        EXPECT_EQ(fnRileggiVarbu(ctx_.get(), c.selettore), c.esito);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(core::Dec::carica(ctx_->progressivi.importoRiportato, 7).testo(2), c.riportato);
    }
}

// Whether an earlier payslip of the year is still off the numeric sheet: only earlier months of
// the same employee and year count, base or additional, while not carried.
TEST_F(CopiaVariazione, UnaBustaPrecedenteDellAnnoNonRiportata) {
    struct Busta {
        int anno;
        int dipendente;
        int mese;
        char genere;
        int numero;
        char riportata;
    };
    struct Caso {
        const char* nome;
        int mese;
        std::vector<Busta> altre;
        int esito;
    };
    const Caso casi[] = {
        {"gennaio", 1, {{2024, 12, 1, 'B', 1, 'N'}}, 0},
        {"aggiuntiva riportata", 3, {{2024, 12, 2, 'A', 0, 'S'}, {2024, 12, 1, 'B', 0, 'S'}}, 0},
        {"seconda base del mese", 3, {{2024, 12, 3, 'B', 1, 'N'}}, 0},
        {"altro dipendente e anno",
         3,
         {{2024, 13, 1, 'B', 0, 'N'}, {2023, 12, 11, 'B', 0, 'N'}},
         0},
        {"febbraio aperta", 3, {{2024, 12, 1, 'B', 0, 'S'}, {2024, 12, 2, 'B', 0, 'N'}}, 1},
        {"aggiuntiva aperta", 3, {{2024, 12, 2, 'A', 0, ' '}}, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", CARTELLA + "buste");
        for (const Busta& b : c.altre) {
            pds::Record r(bu::tracciato);
            r.setTesto(bu::BU_TIPO, "B");
            r.setIntero(bu::BU_ANNO, b.anno);
            r.setIntero(bu::BU_DIPENDENTE, b.dipendente);
            r.setIntero(bu::BU_MESE, b.mese);
            r.setTesto(bu::BU_GENERE, std::string(1, b.genere));
            r.setIntero(bu::BU_NUMERO, b.numero);
            r.setTesto(bu::BU_AGGIORNA_SCHEDA, std::string(1, b.riportata));
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", r.immagine()), 0);
        }
        pds::setIntero(ctx_.busta(), bu::BU_DIPENDENTE, 12);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'B');
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 0);
        EXPECT_EQ(fnEsisteAltraBustaPrecedenteAnno(ctx_.get()), c.esito);
    }
}

// The payslips of the year before a given one still off the numeric sheet: earlier months, or the
// same month and kind with a smaller number, base or additional, while not carried. The payslip
// asked about is employee 12's March base payslip number 1.
TEST_F(CopiaVariazione, BustePrecedentiDellAnnoNonRiportate) {
    struct Busta {
        int anno;
        int dipendente;
        int mese;
        char genere;
        int numero;
        char riportata;
    };
    struct Caso {
        const char* nome;
        std::vector<Busta> altre;
        int esito;
    };
    const Caso casi[] = {
        {"nessuna", {}, 0},
        {"febbraio aperta", {{2024, 12, 2, 'B', 0, 'N'}}, 1},
        {"aggiuntiva di gennaio aperta", {{2024, 12, 1, 'A', 3, ' '}}, 1},
        {"mesi precedenti riportati", {{2024, 12, 1, 'B', 0, 'S'}, {2024, 12, 2, 'A', 0, 'S'}}, 0},
        {"stesso mese, numero minore", {{2024, 12, 3, 'B', 0, 'N'}}, 1},
        {"stesso mese, numero minore riportata", {{2024, 12, 3, 'B', 0, 'S'}}, 0},
        {"stesso mese, altro genere", {{2024, 12, 3, 'A', 0, 'N'}}, 0},
        {"stesso mese, numero maggiore", {{2024, 12, 3, 'B', 2, 'N'}}, 0},
        {"mese successivo", {{2024, 12, 4, 'B', 0, 'N'}}, 0},
        {"altro genere di busta", {{2024, 12, 2, 'C', 0, 'N'}}, 0},
        {"altro dipendente e anno", {{2024, 13, 1, 'B', 0, 'N'}, {2023, 12, 11, 'B', 0, 'N'}}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", CARTELLA + "buste");
        for (const Busta& b : c.altre) {
            pds::Record r(bu::tracciato);
            r.setTesto(bu::BU_TIPO, "B");
            r.setIntero(bu::BU_ANNO, b.anno);
            r.setIntero(bu::BU_DIPENDENTE, b.dipendente);
            r.setIntero(bu::BU_MESE, b.mese);
            r.setTesto(bu::BU_GENERE, std::string(1, b.genere));
            r.setIntero(bu::BU_NUMERO, b.numero);
            r.setTesto(bu::BU_AGGIORNA_SCHEDA, std::string(1, b.riportata));
            ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", r.immagine()), 0);
        }
        pds::Record busta(bu::tracciato);
        busta.setTesto(bu::BU_TIPO, "B");
        busta.setIntero(bu::BU_ANNO, 2024);
        busta.setIntero(bu::BU_DIPENDENTE, 12);
        busta.setIntero(bu::BU_MESE, 3);
        busta.setTesto(bu::BU_GENERE, "B");
        busta.setIntero(bu::BU_NUMERO, 1);
        std::vector<char> lavoro(bu::tracciato.lunghezza);
        for (int soloVerifica : {1, 0})
            EXPECT_EQ(fnEsistonoBustePrecedentiAnno(busta.dati(), lavoro.data(), soloVerifica),
                      c.esito)
                << soloVerifica;
    }
}

// An archive that cannot be opened is told, and answers -1.
TEST_F(CopiaVariazione, BustePrecedentiSenzaArchivio) {
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(radice_.dati() + "/pag/0004/buste" + estensione);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Errore, "Errore <");
    std::vector<char> lavoro(bu::tracciato.lunghezza);
    EXPECT_EQ(fnEsistonoBustePrecedentiAnno(ctx_.busta(), lavoro.data(), 1), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
