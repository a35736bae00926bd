// Registration of a payslip: the payslip, its pay items, its companion records and the earlier
// payslips of the month; refusals; a companion that cannot be opened or written leaves the stored
// payslip as it was; the final registration carries the work archives from TEMP to the company.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busanfp.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using prova::copiaChiave;

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace fs = std::filesystem;
using base::GenereMessaggio;

constexpr int AZIENDA = 3;
const std::string CARTELLA = "/usr/pag/0003/";

// The ledger updates the registration asked for: kind and action.
std::vector<std::pair<char, int>> chiamateFeper;
int esitoFeper = 0;
int feperProva(char*, char*, char*, char tipo, int, int, int, int azione) {
    chiamateFeper.emplace_back(tipo, azione);
    return esitoFeper;
}

// The event updates the registration asked for: 'C' wage supplement (with its mode), 'S'
// solidarity (with its mode).
std::vector<std::pair<char, int>> chiamateEventi;
int eventiCigProva(CalcoloBustaContext*, char*, char*, int modo, int riferimento, const int*) {
    EXPECT_EQ(riferimento, 32);
    chiamateEventi.emplace_back('C', modo);
    return 0;
}
int eventiSolidProva(CalcoloBustaContext*, char*, int modo) {
    chiamateEventi.emplace_back('S', modo);
    return 0;
}

class RegistraBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* t = std::getenv("TMPDIR");
        tmp_ = t != nullptr ? t : "";
        temp_ = radice_.cartella() + "/temp";
        fs::create_directories(temp_);
        setenv("TMPDIR", temp_.c_str(), 1);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0003"));
        for (const char* a :
             {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece", "buscausa"})
            testing::creaArchivio(a, CARTELLA + a);
        testing::creaArchivio("buscausa", temp_ + "/buscausa");
        for (const char* a : {"tabqu", "calenda", "causa", "orari"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, AZIENDA);
        std::memset(ctx_->uscita1356, ' ', sizeof ctx_->uscita1356);
        std::memcpy(ctx_->codiceProgramma, "pagbus02", 8);
        ctx_->recordRBuste = rbuste_.data();
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
        ctx_->modoCalcolo = 0;
        chiamateFeper.clear();
        esitoFeper = 0;
        salvati_ = serviziRegistrazione();
        serviziRegistrazione() = {};
        serviziRegistrazione().fnAggiornaFeperDaBusta = feperProva;
        serviziRegistrazione().fnAggiornaArchivioEventiCig = eventiCigProva;
        serviziRegistrazione().fnGestioneEventiSOLID = eventiSolidProva;
        chiamateEventi.clear();
    }
    void TearDown() override {
        serviziRegistrazione() = salvati_;
        if (tmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", tmp_.c_str(), 1);
        env::impostaCartellaCorrente("");
    }

    // A stored payslip of employee 12, March 2024, by kind and number.
    static pds::Record busta(char genere, int numero, char stato = 'S') {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, std::string(1, genere));
        b.setIntero(bu::BU_NUMERO, numero);
        b.setTesto(bu::BU_FLAG_CALCOLO, std::string(1, stato));
        return b;
    }
    void metti(const pds::Record& b) {
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "buste", b.immagine()), 0);
    }
    void inContesto(const pds::Record& b) {
        std::memcpy(ctx_.busta(), b.dati(), static_cast<std::size_t>(b.lunghezza()));
    }
    // The stored record of the archive with the key of `chiave` (letter at 0); empty when missing.
    static std::string letto(const std::string& archivio, char lettera, const pds::Record& chiave) {
        isam::ArchivioAperto a(CARTELLA + archivio, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
        copiaChiave(r.data(), chiave.dati(), lettera);
        if (a.leggiEsatto(r) != 0) return {};
        return std::string(r.begin(), r.end());
    }
    static char stato(const pds::Record& chiave) {
        const std::string r = letto("buste", 'B', chiave);
        return r.empty() ? '?' : pds::lettera(r.data(), bu::BU_FLAG_CALCOLO);
    }

    testing::RadiceTemporanea radice_;
    std::string tmp_, temp_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, 0);
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, 0);
    ServiziRegistrazione salvati_;
};

TEST_F(RegistraBusta, LaTerzaBustaDelMeseVaInArchivioConICompagniEMarcaLePrecedenti) {
    metti(busta('B', 0));
    metti(busta('B', 1));
    metti(busta('A', 0));
    const pds::Record nuova = busta('B', 2);
    inContesto(nuova);
    pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, ' ');
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();

    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 1);

    const std::string scritta = letto("buste", 'B', nuova);
    ASSERT_FALSE(scritta.empty());
    EXPECT_EQ(pds::lettera(scritta.data(), bu::BU_MARCA_REGISTRAZIONE), '1');
    EXPECT_EQ(pds::lettera(scritta.data(), bu::BU_MALATTIA), 'N');
    EXPECT_EQ(stato(nuova), 'S');
    EXPECT_EQ(stato(busta('B', 0)), 'N');
    EXPECT_EQ(stato(busta('B', 1)), 'N');
    EXPECT_EQ(stato(busta('A', 0)), 'S');  // another kind is left alone
    EXPECT_FALSE(letto("cbuste", 'C', nuova).empty());
    for (const auto& [archivio, lettera] : std::vector<std::pair<std::string, char>>{
             {"abuste", 'D'}, {"abuste", 'E'}, {"rbuste", 'R'}, {"sbuste", 'S'}, {"bustece", 'F'}})
        EXPECT_FALSE(letto(archivio, lettera, nuova).empty()) << archivio << " " << lettera;
    EXPECT_EQ(chiamateFeper, (std::vector<std::pair<char, int>>{{'F', 0}, {'P', 0}, {'A', 0}}));
}

// A further base payslip of the month recomputes the youth-guarantee incentive of the month's
// main payslip: 8,060.00 over twelve months, taken as it stands, is 671.67 in place of the stored
// 500.00, and the user is told.
TEST_F(RegistraBusta, UnaBustaUlterioreRicalcolaLIncentivoDellaPrincipale) {
    namespace da = pds::dipa;
    namespace cb = pds::cbuste;
    constexpr int GARGIO = 9351;
    valoriModulo().flagValuta = 1;
    for (const char* a : {"dip", "dipa"})
        testing::creaArchivio(a, CARTELLA + a);
    std::vector<char> anagrafica(2048, '\0'), supplementari(2048, '\0');
    pds::recordVuoto(pds::dip::tracciato, anagrafica.data());
    pds::recordVuoto(da::tracciato, supplementari.data());
    char* s = supplementari.data();
    pds::setLettera(s, da::DA_GARANZIA, 'S');
    pds::setIntero(s, da::DA_RATE_INCENTIVO_2016, 12);
    pds::setDec(s, da::DA_IMPORTO_INCENTIVO_2016, testing::dec("8060"));
    pds::setData(s, da::DA_INIZIO_GARANZIA, core::numeroGiorno(2024, 1, 1));
    pds::setData(s, da::DA_FINE_GARANZIA, core::numeroGiorno(2024, 12, 31));
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), 2024, 12,
                                                                labor::files::MODO_SCRIVI, 1),
              0);
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                  s, 2024, 12, labor::files::MODO_SCRIVI, 1),
              0);
    pds::Record definizione = prova::definizione(GARGIO, "GARGIO", '+', 'M');
    definizione.setTesto(pds::causa::CA_CODICE_DM10, "GAGI");
    prova::scriviDefinizioni({definizione});
    pds::Record causali(cb::tracciato);
    copiaChiave(causali.dati(), busta('B', 0).dati(), 'C');
    causali.setIntero(cb::CB_CODICE, GARGIO, 0);
    causali.setDec(cb::CB_IMPORTO, testing::dec("500"), 0);
    ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "cbuste", causali.immagine()), 0);
    metti(busta('B', 0));
    inContesto(busta('B', 1));
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(GenereMessaggio::Avviso, "cambiato il 50% del costo salariale");

    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 1);

    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(stato(busta('B', 0)), 'N');
    const std::string memorizzate = letto("cbuste", 'C', busta('B', 0));
    ASSERT_FALSE(memorizzate.empty());
    EXPECT_EQ(pds::dec(memorizzate.data(), cb::CB_IMPORTO, 0).testo(2), "671.67");
}

TEST_F(RegistraBusta, UnaChiaveGiaRegistrataERifiutataSoloPerUnaNuovaBusta) {
    pds::Record memorizzata = busta('B', 0);
    memorizzata.setTesto(bu::BU_AGGIORNA_SCHEDA, "X");
    metti(memorizzata);
    inContesto(busta('B', 0));
    {
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Avviso, "registrata da un altro utente");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(letto("buste", 'B', memorizzata), memorizzata.immagine());
    EXPECT_TRUE(letto("cbuste", 'C', memorizzata).empty());
    EXPECT_TRUE(chiamateFeper.empty());

    // The same key in mode 3, in an opened payslip, or as the stored payslip rebuilt ("DIP",
    // which keeps the stored one until the rebuilt one is saved), is rewritten.
    struct Caso {
        int modoCalcolo;
        int modo;
        const char* tipo;
    };
    for (const Caso& c : {Caso{0, 3, "IMM"}, Caso{1, 0, "IMM"}, Caso{0, 0, "DIP"}}) {
        SCOPED_TRACE(c.tipo);
        const int modoCalcolo = c.modoCalcolo;
        const int modo = c.modo;
        std::memset(ctx_->tipoOperazione, 0, sizeof ctx_->tipoOperazione);
        std::memcpy(ctx_->tipoOperazione, c.tipo, std::strlen(c.tipo));
        {
            isam::ArchivioAperto buste(CARTELLA + "buste", 'u', 'm');
            ASSERT_EQ(buste.riscrivi(memorizzata.immagine()), 0);
        }
        ctx_->modoCalcolo = modoCalcolo;
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, modo), 1);
        EXPECT_EQ(pds::lettera(letto("buste", 'B', memorizzata).data(), bu::BU_AGGIORNA_SCHEDA),
                  ' ');
    }
}

TEST_F(RegistraBusta, UnaBustaSenzaChiaveOGiaSullaSchedaNonScriveNulla) {
    struct Caso {
        const char* nome;
        char genere;
        int mese;
        int modo;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"tipo vuoto", ' ', 3, 0, nullptr},
        {"mese vuoto", 'B', 0, 0, nullptr},
        {"gia' aggiornata", 'B', 3, 2, "gi\xe0 aggiornata nella scheda dipendente"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::Record b = busta(c.genere, 0);
        b.setIntero(bu::BU_MESE, c.mese);
        inContesto(b);
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, c.modo), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_TRUE(letto("buste", 'B', b).empty());
    }
    EXPECT_TRUE(chiamateFeper.empty());
}

// Fault injection: the stored payslip is the earlier version; the new one must not replace it
// when a companion cannot be opened, or when the ledger cannot be written after the payslip was.
TEST_F(RegistraBusta, UnCompagnoNonDisponibileLasciaLaBustaMemorizzataComEra) {
    pds::Record memorizzata = busta('B', 0);
    memorizzata.setTesto(bu::BU_AGGIORNA_SCHEDA, "X");
    metti(memorizzata);
    ctx_->modoCalcolo = 1;
    inContesto(busta('B', 0));
    {
        SCOPED_TRACE("bustece mancante");
        fs::rename(radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat",
                   radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat.via");
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: bustece");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_EQ(letto("buste", 'B', memorizzata), memorizzata.immagine());
        EXPECT_TRUE(letto("cbuste", 'C', memorizzata).empty());
        EXPECT_TRUE(chiamateFeper.empty());
        fs::rename(radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat.via",
                   radice_.cartellaDati("/usr/pag/0003") + "/bustece.dat");
    }
    {
        SCOPED_TRACE("libro ferie non scrivibile");
        esitoFeper = 1;
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(GenereMessaggio::Errore, "lasciati come erano");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(letto("buste", 'B', memorizzata), memorizzata.immagine());
        EXPECT_TRUE(letto("cbuste", 'C', memorizzata).empty());
        EXPECT_TRUE(letto("abuste", 'D', memorizzata).empty());
        // The new payslip's links are taken away, the stored payslip's put back.
        EXPECT_EQ(chiamateFeper, (std::vector<std::pair<char, int>>{{'F', 0},
                                                                    {'P', 0},
                                                                    {'A', 0},
                                                                    {'F', 1},
                                                                    {'P', 1},
                                                                    {'A', 1},
                                                                    {'F', 0},
                                                                    {'P', 0},
                                                                    {'A', 0}}));
    }
    {
        SCOPED_TRACE("libro ferie non collegato");
        serviziRegistrazione().fnAggiornaFeperDaBusta = nullptr;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "fnAggiornaFeperDaBusta");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 0);
        EXPECT_EQ(letto("buste", 'B', memorizzata), memorizzata.immagine());
    }
}

TEST_F(RegistraBusta, UnaBustaApertaConservaIFondiTesoreriaDelRecordAltriDati) {
    const pds::Record b = busta('B', 0);
    pds::Record d(ab::tracciato);
    copiaChiave(d.dati(), b.dati(), 'D');
    d.setDec(ab::AB_FONDO_TESORERIA_ULTERIORE, testing::dec("11.5"));
    d.setDec(ab::AB_FONDO_TESORERIA_VERSATO, testing::dec("22.25"));
    d.setDec(ab::AB_FONDO_TESORERIA_SUCCESSIVI, testing::dec("33"));
    ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "abuste", d.immagine()), 0);
    inContesto(b);
    pds::setDec(ctx_->altriDatiBusta, ab::AB_FONDO_TESORERIA_VERSATO, testing::dec("99"));
    pds::setDec(ctx_->altriDatiBusta, ab::AB_ORE_ANNO, testing::dec("160"));
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, 0), 1);
    const std::string r = letto("abuste", 'D', b);
    EXPECT_EQ(pds::dec(r.data(), ab::AB_FONDO_TESORERIA_ULTERIORE), testing::dec("11.5"));
    EXPECT_EQ(pds::dec(r.data(), ab::AB_FONDO_TESORERIA_VERSATO), testing::dec("22.25"));
    EXPECT_EQ(pds::dec(r.data(), ab::AB_FONDO_TESORERIA_SUCCESSIVI), testing::dec("33"));
    EXPECT_EQ(pds::dec(r.data(), ab::AB_ORE_ANNO), testing::dec("160"));
}

// The final registration: the company's work archives end with exactly TEMP's records of the
// payslip (the company's own records of it replaced, those of other payslips kept).
std::vector<std::string> chiamateCigsol;
int pathCigsol(int azienda, char* percorso) {
    return std::snprintf(percorso, LUNGHEZZA_PERCORSO, "%s", azienda == 0 ? "temp" : "ditta");
}
int cancellaCigsol(CalcoloBustaContext*, const char* p, const char*, char*) {
    chiamateCigsol.push_back(std::string("cancella ") + p);
    return 0;
}
int copiaCigsol(const char* s, const char* d, const char*) {
    chiamateCigsol.push_back(std::string("copia ") + s + " " + d);
    return 1;
}

TEST_F(RegistraBusta, LaRegistrazioneFinaleRiportaGliArchiviDiLavoroDallaTemp) {
    chiamateCigsol.clear();
    serviziRegistrazione().fnNuovaCig_SetPathArc = pathCigsol;
    serviziRegistrazione().fnCancellaRecordCigsolBusta = cancellaCigsol;
    serviziRegistrazione().fnApriArchivioCigsol = copiaCigsol;
    const pds::Record b = busta('B', 0);
    const pds::Record altra = busta('B', 1);
    for (const auto& [archivio, tracciato, progressivo] :
         std::vector<std::tuple<std::string, const pds::Tracciato*, const pds::Campo*>>{
             {"busanfp", &pds::busanfp::tracciato, &pds::busanfp::BA_ANNO_PERIODO},
             {"busres30", &pds::busres30::tracciato, &pds::busres30::BR_PROGRESSIVO}}) {
        SCOPED_TRACE(archivio);
        testing::creaArchivio(archivio, temp_ + "/" + archivio);
        testing::creaArchivio(archivio, CARTELLA + archivio);
        // The family-allowance arrears carry the payslip's own letter, the residues 'A'.
        const char lettera = archivio == "busanfp" ? 'B' : 'A';
        auto record = [&](const pds::Record& di, int n) {
            pds::Record r(*tracciato);
            sbChiaveBusta(di.dati(), r.dati(), lettera);
            r.setIntero(*progressivo, n);
            return r.immagine();
        };
        ASSERT_EQ(testing::aggiungiRecord(temp_ + "/" + archivio, record(b, 1)), 0);
        ASSERT_EQ(testing::aggiungiRecord(temp_ + "/" + archivio, record(b, 2)), 0);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + archivio, record(b, 7)), 0);
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + archivio, record(altra, 7)), 0);
    }
    inContesto(b);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, REGISTRAZIONE_FINALE), 1);

    for (const auto& [archivio, progressivo] :
         std::vector<std::pair<std::string, const pds::Campo*>>{
             {"busanfp", &pds::busanfp::BA_ANNO_PERIODO},
             {"busres30", &pds::busres30::BR_PROGRESSIVO}}) {
        SCOPED_TRACE(archivio);
        isam::ArchivioAperto a(CARTELLA + archivio, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
        std::vector<std::pair<int, int>> trovati;  // number, progressive
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            trovati.emplace_back(pds::intero(r.data(), pds::chiave_lavoro_busta::KLB_NUMERO),
                                 pds::intero(r.data(), *progressivo));
        EXPECT_EQ(trovati, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 7}}));
    }
    EXPECT_EQ(chiamateCigsol, (std::vector<std::string>{"cancella ditta", "copia temp ditta"}));
}

// The saved payslip's events: the wage-supplement ones with mode 2 for a new and an opened
// payslip, the solidarity ones with mode 0 unless a batch recalculation of the attendance
// registers it; a batch rebuild (mode 3) touches no event.
TEST_F(RegistraBusta, LaRegistrazioneAggiornaGliEventiDellaBusta) {
    struct Caso {
        const char* nome;
        int modo;
        int modoHost;
        bool memorizzata;
        std::vector<std::pair<char, int>> attese;
    };
    const Caso casi[] = {
        {"nuova busta", 0, 0, false, {{'C', 2}, {'S', 0}}},
        {"presenze in elaborazione collettiva", 0, 2, false, {{'C', 2}}},
        {"busta aperta", 1, 1, true, {{'C', 2}, {'S', 0}}},
        {"ricostruzione collettiva", 3, 3, false, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", CARTELLA + "buste");
        const pds::Record b = busta('B', 0);
        if (c.memorizzata) metti(b);
        inContesto(b);
        ctx_->modoHost = c.modoHost;
        chiamateEventi.clear();
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        ASSERT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, c.modo), 1);
        EXPECT_EQ(chiamateEventi, c.attese);
    }
}

// The wage-supplement checks of a final registration, for a payslip with a CIG item.
int rispostaSenzaEvento = 0;
int causaleSenzaEventoProva(CalcoloBustaContext*, char*, int azienda, char*) {
    EXPECT_EQ(azienda, AZIENDA);
    return rispostaSenzaEvento;
}
int azzeramenti = 0;
void azzeraCigProva(CalcoloBustaContext* ctx, char* conguaglio) {
    EXPECT_EQ(conguaglio, ctx->datiNuovoConguaglio);
    ++azzeramenti;
}
int nessunCigsol(const char*, const char*, const char*) {
    return 0;
}

TEST_F(RegistraBusta, UnaCausaleDiCigSenzaEventoFermaLaRegistrazioneFinale) {
    serviziRegistrazione().fnNuovaCig_SetPathArc = pathCigsol;
    serviziRegistrazione().fnCancellaRecordCigsolBusta = cancellaCigsol;
    serviziRegistrazione().fnApriArchivioCigsol = nessunCigsol;
    for (const char* archivio : {"busanfp", "busres30"}) {
        testing::creaArchivio(archivio, temp_ + "/" + archivio);
        testing::creaArchivio(archivio, CARTELLA + archivio);
    }
    struct Caso {
        const char* nome;
        bool servizi;
        int risposta;
        int esito;
        int azzeramenti;
    };
    const Caso casi[] = {
        {"servizi di cig non disponibili", false, 0, 0, 0},
        {"causale senza evento", true, 1, 0, 0},
        {"evento associato, nessun record cigsol", true, 0, 1, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("buste", CARTELLA + "buste");
        const pds::Record b = busta('B', 0);
        inContesto(b);
        prova::riga(ctx_.get(), 0, 'C', 1, "VOCE  ");
        prova::riga(ctx_.get(), 1, 'C', 1400, "CIGOR ");
        serviziRegistrazione().fnCausaleCigSenzaEvento =
            c.servizi ? causaleSenzaEventoProva : nullptr;
        serviziRegistrazione().sbAzzeraImportiCigConguaglio = c.servizi ? azzeraCigProva : nullptr;
        rispostaSenzaEvento = c.risposta;
        azzeramenti = 0;
        chiamateCigsol.clear();
        testing::PromptScriptato prompt;
        if (c.servizi)
            prompt.tolleraDiagnostiche();
        else
            prompt.atteso(GenereMessaggio::Errore,
                          "fnCausaleCigSenzaEvento non e' ancora disponibile");
        EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, REGISTRAZIONE_FINALE),
                  c.esito);
        EXPECT_EQ(letto("buste", 'B', b).empty(), c.esito == 0);
        EXPECT_EQ(azzeramenti, c.azzeramenti);
        if (!c.servizi) {
            EXPECT_TRUE(prompt.esaurito());
        }
    }
}

// A payslip with an ANTAUT item waits for the severance service's check, which this back office
// does not have yet: the final registration is refused by the check's name and writes nothing.
TEST_F(RegistraBusta, UnaCausaleANTAUTFermaLaRegistrazioneFinale) {
    testing::creaArchivio("buste", CARTELLA + "buste");
    const pds::Record b = busta('B', 0);
    inContesto(b);
    prova::riga(ctx_.get(), 0, 'C', 1, "VOCE  ");
    prova::riga(ctx_.get(), 1, 'C', 2, "ANTAUT");
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore,
                  "fnDaiMessaggioPerBusteNonAggiornateW32 non e' ancora disponibile");
    EXPECT_EQ(fnRegistraBustaPaga(ctx_.get(), ctx_->altriDatiBusta, REGISTRAZIONE_FINALE), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_TRUE(letto("buste", 'B', b).empty());
}

}  // namespace
}  // namespace kal::payslip
