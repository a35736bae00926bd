// The agricultural company blocks of ateldmag rebuilt from the month's "MC" worker records, the
// block of one saved worker, and the OTD/OTI counts of a position with their detail lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/aziende_dmag.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/descriptors/lav/ateldmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;

constexpr int ANNO = 2024, MESE = 5;
constexpr const char* POS1 = "1111111111";
constexpr const char* POS2 = "2222222222";
constexpr const char* ATELDMAG = "/usr/lav/base/ateldmag";
constexpr const char* MTELE = "/usr/lav/0001/mtele";
constexpr const char* LAVORO = "/usr/lav/0001/otdoti";

struct Lavoratore {
    std::string codice;
    const char* posizione = POS1;
    char tipo = '1';
    std::string cida = "CIDA000001";
    int progressivo = 1;
    int mese = MESE;
    const char* genere = "MC";
};

std::string recordMC(const Lavoratore& l) {
    std::string r =
        prova::recordTele("mtele", l.genere, ANNO, l.mese, l.posizione, l.codice, l.progressivo);
    pds::setTesto(r.data(), pds::mtele::MT_COGNOME, l.codice + " COGNOME");
    pds::setTesto(r.data(), pds::mtele::MT_NOME, "NOME " + l.codice);
    pds::setTesto(r.data(), pds::mtele::DMAGD_TIPMAN, std::string(1, l.tipo));
    pds::setTesto(r.data(), pds::mtele::DMAGD_SOMCIDA, l.cida);
    return r;
}

// A block as "year/month/company/position/CIDA/type", the CIDA trimmed.
std::string descrivi(const std::string& b) {
    namespace ad = pds::ateldmag;
    const char* r = b.data();
    std::string cida(pds::testo(r, ad::DMAGA_SOMCIDA));
    cida.erase(cida.find_last_not_of(' ') + 1);
    return std::string(pds::testo(r, ad::ATTR)) + std::to_string(pds::intero(r, ad::ATANNO)) + "/" +
           std::to_string(pds::intero(r, ad::ATMESE)) + "/" +
           std::to_string(pds::intero(r, ad::ATCODAZI)) + "/" +
           std::string(pds::testo(r, ad::ATMATRINPS)) + "/" + cida + "/" +
           std::string(pds::testo(r, ad::DMAGA_TIPMAN));
}

// Removes the archive's file pair.
void rimuovi(const char* percorso) {
    isam::rilasciaArchivio(percorso);
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(env::percorsoReale(percorso) + estensione);
}

std::vector<std::string> blocchi() {
    std::vector<std::string> esito;
    for (const std::string& b : prova::tutti(ATELDMAG))
        esito.push_back(descrivi(b));
    return esito;
}

std::string blocco(int azienda, int mese, const char* posizione, const std::string& cida,
                   char tipo) {
    std::string b(512, '\0');
    pds::recordVuoto(pds::ateldmag::tracciato, b.data());
    namespace ad = pds::ateldmag;
    pds::setTesto(b.data(), ad::ATTR, "A");
    pds::setIntero(b.data(), ad::ATANNO, ANNO);
    pds::setIntero(b.data(), ad::ATMESE, mese);
    pds::setIntero(b.data(), ad::ATCODAZI, azienda);
    pds::setTesto(b.data(), ad::ATMATRINPS, posizione);
    pds::setTesto(b.data(), ad::DMAGA_SOMCIDA, cida);
    pds::setTesto(b.data(), ad::DMAGA_TIPMAN, std::string(1, tipo));
    return b;
}

std::string atteso(int azienda, int mese, const char* posizione, const std::string& cida,
                   char tipo) {
    return descrivi(blocco(azienda, mese, posizione, cida, tipo));
}

// An archive of 512-byte records with a unique key on the worker code (0, 16) and, when
// `secondaChiave` is given, a second unique key on (offset, length): a record that repeats the
// second key can be neither added nor rewritten.
void creaArchivio(const char* percorso, const std::vector<pds::ParteChiave>& primaria,
                  const pds::ParteChiave* secondaChiave = nullptr) {
    std::vector<pds::ParteChiave> seconda;
    if (secondaChiave != nullptr) seconda.push_back(*secondaChiave);
    const pds::Chiave chiavi[] = {{false, primaria}, {false, seconda}};
    const pds::Tracciato t{"prova", 512, {}, {chiavi, secondaChiave != nullptr ? 2u : 1u}, 0, ""};
    const auto descrizioni = pds::descrizioniChiavi(t);
    ASSERT_EQ(isam::ais_build(percorso, 512, 0, descrizioni.data(),
                              static_cast<int>(descrizioni.size()), 'C'),
              0);
}

const std::vector<pds::ParteChiave> chiaveAteldmag(pds::ateldmag::chiave0,
                                                   pds::ateldmag::chiave0 + 7);
const std::vector<pds::ParteChiave> chiaveRiga = {pds::parteTesto(0, 16)};

class AziendeDmag : public ::testing::Test {
  protected:
    void SetUp() override {
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/lav/base");
        kal::testing::creaArchivio("mtele", MTELE);
        creaArchivio(ATELDMAG, chiaveAteldmag);
        creaArchivio(LAVORO, chiaveRiga);
    }

    static void dichiara(const Lavoratore& l) {
        ASSERT_EQ(kal::testing::aggiungiRecord(MTELE, recordMC(l)), 0) << l.codice;
    }
    static void registra(const std::string& b) {
        ASSERT_EQ(kal::testing::aggiungiRecord(ATELDMAG, b), 0);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
};

TEST_F(AziendeDmag, RicostruisceUnBloccoPerPosizioneCidaETipo) {
    dichiara({"ROSSI"});
    dichiara({"ROSSI", POS1, '1', "CIDA000001", 2});  // another progressive of the same worker
    dichiara({"BIANCHI"});                            // same position, CIDA and type
    dichiara({"VERDI", POS1, '2'});                   // another labour type
    dichiara({"NERI", POS1, '1', ""});                // no user company
    dichiara({"GIALLI", POS2, '1', "CIDA000009"});
    dichiara({"APRILE", POS1, '2', "CIDA000004", 1, MESE - 1});
    dichiara({"DIPEND", POS1, '1', "CIDA000005", 1, MESE, "DC"});
    const std::vector<std::string> attesi = {
        atteso(1, MESE, POS1, "", '1'), atteso(1, MESE, POS1, "CIDA000001", '1'),
        atteso(1, MESE, POS1, "CIDA000001", '2'), atteso(1, MESE, POS2, "CIDA000009", '1')};
    EXPECT_EQ(fnRecordAziendaDmag_Ricostruisci(prova::parametri(ANNO, MESE).data()), 0);
    EXPECT_EQ(blocchi(), attesi);
    // A second run rewrites the same blocks.
    EXPECT_EQ(fnRecordAziendaDmag_Ricostruisci(prova::parametri(ANNO, MESE).data()), 0);
    EXPECT_EQ(blocchi(), attesi);
}

TEST_F(AziendeDmag, FiltroPosizioneLimitaCancellazioneERicostruzione) {
    const std::vector<std::string> altri = {atteso(1, MESE - 1, POS1, "C", '1'),
                                            atteso(2, MESE, POS1, "C", '1')};
    registra(blocco(1, MESE - 1, POS1, "C", '1'));
    registra(blocco(2, MESE, POS1, "C", '1'));
    registra(blocco(1, MESE, POS1, "VECCHIO", '2'));
    registra(blocco(1, MESE, POS2, "VECCHIO", '2'));
    dichiara({"ROSSI", POS1, '1', "NUOVO"});
    dichiara({"VERDI", POS2, '1', "NUOVO"});

    // Only the blocks of position 1 of the company's month go, and only they come back.
    const std::string conFiltro = prova::parametri(ANNO, MESE, 'D', 0, POS1);
    EXPECT_EQ(fnRecordAziendaDmag_Cancella(conFiltro.data()), 0);
    EXPECT_EQ(blocchi(), (std::vector<std::string>{altri[0], atteso(1, MESE, POS2, "VECCHIO", '2'),
                                                   altri[1]}));
    EXPECT_EQ(fnRecordAziendaDmag_Ricostruisci(conFiltro.data()), 0);
    EXPECT_EQ(blocchi(),
              (std::vector<std::string>{altri[0], atteso(1, MESE, POS1, "NUOVO", '1'),
                                        atteso(1, MESE, POS2, "VECCHIO", '2'), altri[1]}));

    // Without a filter every block of the company's month goes; other months and companies stay.
    const std::string tutte = prova::parametri(ANNO, MESE);
    EXPECT_EQ(fnRecordAziendaDmag_Cancella(tutte.data()), 0);
    EXPECT_EQ(blocchi(), altri);
    EXPECT_EQ(fnRecordAziendaDmag_Cancella(tutte.data()), 0) << "nothing left to delete";
    EXPECT_EQ(blocchi(), altri);
}

TEST_F(AziendeDmag, MeseSenzaLavoratoriAgricoli) {
    dichiara({"APRILE", POS1, '1', "C", 1, MESE - 1});
    dichiara({"DIPEND", POS1, '1', "C", 1, MESE, "DC"});
    EXPECT_EQ(fnRecordAziendaDmag_Ricostruisci(prova::parametri(ANNO, MESE).data()), 0);
    EXPECT_TRUE(blocchi().empty());
    int32_t otd = 7, oti = 7;
    EXPECT_EQ(ExDmag_fnDettaglio_OtdOti_ElaboraW32(LAVORO, 1, ANNO, MESE, POS1, &otd, &oti), 0);
    EXPECT_EQ(otd, 0);
    EXPECT_EQ(oti, 0);
    EXPECT_TRUE(prova::tutti(LAVORO).empty());
}

TEST_F(AziendeDmag, BloccoDelLavoratoreSalvatoSenzaDoppioni) {
    registra(blocco(3, MESE, POS2, "ALTRO", '2'));
    const std::string rossi = recordMC({"ROSSI", POS1, '1', "CIDA000001", 1, MESE - 1});
    EXPECT_EQ(ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32(3, rossi.data()), 0);
    EXPECT_EQ(ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(3, rossi.data()), 0);
    const std::string bianchi = recordMC({"BIANCHI", POS1, '1', "CIDA000001", 2, MESE - 1});
    EXPECT_EQ(ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(3, bianchi.data()), 0);
    EXPECT_EQ(blocchi(), (std::vector<std::string>{atteso(3, MESE - 1, POS1, "CIDA000001", '1'),
                                                   atteso(3, MESE, POS2, "ALTRO", '2')}));
    const std::string verdi = recordMC({"VERDI", POS1, '2', "CIDA000001", 1, MESE - 1});
    EXPECT_EQ(ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(3, verdi.data()), 0);
    EXPECT_EQ(blocchi().size(), 3u);
}

TEST_F(AziendeDmag, ContaOtdOtiUnaVoltaPerLavoratoreConLeRighe) {
    for (int p : {1, 2, 3})
        dichiara({"ROSSI", POS1, '1', "C", p});
    dichiara({"BIANCHI", POS1, '1'});
    dichiara({"VERDI", POS1, '2'});
    dichiara({"SENZATIPO", POS1, ' '});
    dichiara({"ALTRAPOS", POS2, '2'});
    dichiara({"APRILE", POS1, '2', "C", 1, MESE - 1});
    int32_t otd = -1, oti = -1;
    EXPECT_EQ(ExDmag_fnDettaglio_OtdOti_ElaboraW32(LAVORO, 1, ANNO, MESE, POS1, &otd, &oti), 0);
    EXPECT_EQ(otd, 2);
    EXPECT_EQ(oti, 1);

    const std::vector<std::string> righe = prova::tutti(LAVORO);
    ASSERT_EQ(righe.size(), 4u);
    const std::vector<std::pair<std::string, char>> attese = {
        {"BIANCHI", '1'}, {"ROSSI", '1'}, {"SENZATIPO", ' '}, {"VERDI", '2'}};
    for (std::size_t i = 0; i < attese.size(); ++i) {
        const std::string& codice = attese[i].first;
        const std::string riga = righe[i];
        namespace dx = pds::dettaglio_otd_oti;
        const char* r = riga.data();
        EXPECT_EQ(pds::testo(r, dx::DO_LAVORATORE), (codice + std::string(16, ' ')).substr(0, 16));
        EXPECT_EQ(pds::testo(r, dx::DO_COGNOME),
                  (codice + " COGNOME" + std::string(30, ' ')).substr(0, 30));
        EXPECT_EQ(pds::testo(r, dx::DO_NOME),
                  ("NOME " + codice + std::string(20, ' ')).substr(0, 20));
        EXPECT_EQ(*pds::posto(r, dx::DO_TIPO_MANODOPERA), attese[i].second) << codice;
        // The rest of the line stays blank.
        const auto fine = static_cast<std::size_t>(dx::DO_TIPO_MANODOPERA.fine());
        EXPECT_EQ(riga.substr(fine), std::string(riga.size() - fine, ' ')) << codice;
    }
}

TEST_F(AziendeDmag, ArchiviCheNonSiApronoONonSiScrivono) {
    dichiara({"ROSSI"});
    const std::string par = prova::parametri(ANNO, MESE);
    const std::string rossi = recordMC({"ROSSI"});

    // No mtele: the rebuild fails, the count answers 0 with both counts cleared.
    rimuovi(MTELE);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/mtele");
    EXPECT_EQ(fnRecordAziendaDmag_Ricostruisci(par.data()), 1);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/mtele");
    int otd = 5, oti = 5;
    EXPECT_EQ(ExDmag_fnDettaglio_OtdOti_Elabora(LAVORO, 1, ANNO, MESE, POS1, &otd, &oti), 0);
    EXPECT_EQ(otd, 0);
    EXPECT_EQ(oti, 0);

    // No ateldmag: each of the three block operations fails.
    rimuovi(ATELDMAG);
    for (int caso = 0; caso < 3; ++caso) {
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/ateldmag");
        const int esito = caso == 0 ? fnRecordAziendaDmag_Cancella(par.data())
                          : caso == 1
                              ? fnRecordAziendaDmag_Ricostruisci(par.data())
                              : ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(1, rossi.data());
        EXPECT_EQ(esito, 1) << "operation " << caso;
    }
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(AziendeDmag, ScritturaFallitaDiUnBlocco) {
    // A second unique key on the labour type: a second block of type "1" cannot be written.
    rimuovi(ATELDMAG);
    const pds::ParteChiave tipo = pds::parteTesto(27, 1);
    creaArchivio(ATELDMAG, chiaveAteldmag, &tipo);
    dichiara({"ROSSI", POS1, '1'});
    dichiara({"VERDI", POS1, '2'});
    dichiara({"GIALLI", POS2, '1'});
    dichiara({"NERI", POS2, '2', "ALTRA"});
    prompt.atteso(GenereMessaggio::Errore, "in scrittura archivio: /usr/lav/base/ateldmag")
        .atteso(GenereMessaggio::Errore, "in scrittura archivio: /usr/lav/base/ateldmag");
    EXPECT_EQ(fnRecordAziendaDmag_Ricostruisci(prova::parametri(ANNO, MESE).data()), 1);
    // The walk went on after each failure.
    EXPECT_EQ(blocchi(), (std::vector<std::string>{atteso(1, MESE, POS1, "CIDA000001", '1'),
                                                   atteso(1, MESE, POS1, "CIDA000001", '2')}));
    prompt.atteso(GenereMessaggio::Errore, "in scrittura archivio: /usr/lav/base/ateldmag");
    EXPECT_EQ(ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(1, recordMC({"GIALLI", POS2}).data()),
              1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(AziendeDmag, RigaDiDettaglioNonScrittaFermaIlConteggio) {
    // A second unique key on the labour type of the line: the second OTD's line cannot be written.
    rimuovi(LAVORO);
    const pds::ParteChiave tipo = pds::parteTesto(66, 1);
    creaArchivio(LAVORO, chiaveRiga, &tipo);
    dichiara({"A1", POS1, '1'});
    dichiara({"B1", POS1, '1'});
    dichiara({"C2", POS1, '2'});
    prompt.atteso(GenereMessaggio::Errore, "in scrittura archivio: /usr/lav/0001/otdoti");
    int otd = 0, oti = 0;
    EXPECT_EQ(ExDmag_fnDettaglio_OtdOti_Elabora(LAVORO, 1, ANNO, MESE, POS1, &otd, &oti), 1);
    EXPECT_EQ(otd, 2);  // the worker whose line failed was counted before the write
    EXPECT_EQ(oti, 0);  // the walk stopped there
    EXPECT_EQ(prova::tutti(LAVORO).size(), 1u);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(AziendeDmag, CancellazioneFallitaProsegue) {
    registra(blocco(1, MESE, POS1, "C", '1'));
    registra(blocco(1, MESE, POS1, "C", '2'));
    registra(blocco(1, MESE, POS2, "C", '1'));
    // Another handle holds the middle block.
    const int altro = isam::isamoo(ATELDMAG, 'u', 'a');
    ASSERT_GE(altro, 0);
    std::string tenuto = blocco(1, MESE, POS1, "C", '2');
    ASSERT_EQ(isam::isamrk(altro, tenuto.data(), 0), 0);
    prompt.atteso(GenereMessaggio::Errore, "in cancellazione archivio: /usr/lav/base/ateldmag");
    EXPECT_EQ(fnRecordAziendaDmag_Cancella(prova::parametri(ANNO, MESE).data()), 0);
    isam::isamcl(altro);
    EXPECT_EQ(blocchi(), (std::vector<std::string>{atteso(1, MESE, POS1, "C", '2')}));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
