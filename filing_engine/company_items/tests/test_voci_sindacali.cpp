// The union representation of the company declaration ("SN" records of tele_da) gathered from the
// month's payslips, the 2015 catch-up months, and the bilateral-body codes and fund contributions
// of a pay-item row.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/denuncia_aziendale.hpp"
#include "filing_engine/company_items/voci_sindacali.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dati_periodo_fondo.hpp"
#include "platform/descriptors/home/importi_carico_fondo.hpp"
#include "platform/descriptors/home/sind_tmp.hpp"
#include "platform/descriptors/lav/codsind.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/riga_fondo.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabebs.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::filing {
namespace {

namespace lf = labor::files;
using core::Dec;
using kal::testing::dec;
namespace td = pds::tele_da;
namespace st = pds::sind_tmp;
namespace eb = pds::tabebs;
namespace cs = pds::codsind;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* ALTRA_POSIZIONE = "9999999999";
constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";
constexpr int CAUSALE_SINDACALE = 702;

// A table of the shared areas that the catalogue does not describe, with its keys.
void creaTabella(const char* percorso, int lunghezza,
                 const std::vector<isam::DescrizioneChiave>& chiavi) {
    ASSERT_EQ(isam::ais_build(percorso, lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 'C'),
              0)
        << percorso;
}

// Removes an archive as a user or a failed copy would leave the folder without it.
void rimuoviArchivio(const char* percorso) {
    isam::rilasciaArchivio(percorso);
    const std::string reale = env::percorsoReale(percorso);
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(reale + estensione);
}

isam::DescrizioneChiave chiave(std::initializer_list<isam::ParteChiave> parti) {
    isam::DescrizioneChiave d{};
    d.numeroParti = static_cast<int16_t>(parti.size());
    int k = 0;
    for (const auto& p : parti)
        d.parti[k++] = p;
    return d;
}

// Key parts of the bilateral-code table, and one of its records (64 bytes, as the payroll keeps
// them): the fund, the employer-side and employee-side codes and the period they apply from.
constexpr isam::ParteChiave PARTE_EBS_TIPO = pds::parteChiave(eb::EB_TIPO);
constexpr isam::ParteChiave PARTE_EBS_FONDO = pds::parteChiave(eb::EB_FONDO);
constexpr isam::ParteChiave PARTE_EBS_ANNO = pds::parteChiave(eb::EB_ANNO);
constexpr isam::ParteChiave PARTE_EBS_MESE = pds::parteChiave(eb::EB_MESE);
std::string recordEbs(int fondo, const char* codici, int anno, int mese) {
    std::string r(64, ' ');
    pds::setTesto(r.data(), eb::EB_TIPO, "S");
    pds::setIntero(r.data(), eb::EB_FONDO, fondo);
    pds::setTesto(r.data(), eb::EB_CODICE_DATORE, std::string_view(codici, 4));
    pds::setTesto(r.data(), eb::EB_CODICE_LAVORATORE, std::string_view(codici + 4, 4));
    pds::setIntero(r.data(), eb::EB_ANNO, anno);
    pds::setIntero(r.data(), eb::EB_MESE, mese);
    return r;
}

// The "SN" records of tele_da in key order, as "progressive year/month association union
// members members-RSA".
std::vector<std::string> righeSN() {
    std::vector<std::string> righe;
    for (const std::string& r : prova::tutti(TELE_DA)) {
        if (!pds::inizia(r.data(), td::DA_TIPO, "SN")) continue;
        const char* d = r.data();
        righe.push_back(fmt::format("{} {}/{:02d} {} {} {} {}", pds::intero(d, td::DA_PROGRESSIVO),
                                    pds::intero(d, td::TDASINANNO), pds::intero(d, td::TDASINMESE),
                                    pds::testo(d, td::TDASINCONTR), pds::testo(d, td::TDASINFEDER),
                                    pds::dec(d, td::TDASINNUM).testo(0),
                                    pds::dec(d, td::TDASINNUMRSA).testo(0)));
    }
    return righe;
}

class VociSindacali : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        creaArchivio("tele_da", TELE_DA);
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"inps", "tabco", "sindac", "causa"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        creaTabella("/usr/lav/base/codsind", 256,
                    {chiave({pds::parteChiave(cs::CS_TIPO), pds::parteChiave(cs::CS_SINDACATO)})});
        aggiungiRecord("/usr/pag/base/inps", posizione(1, POSIZIONE));
        aggiungiRecord("/usr/pag/base/inps", posizione(2, ALTRA_POSIZIONE));
        contratto("CC1", "ASS001");
        contratto("DD1", "ASS002");
        sindacato(3, "S123", "F00001");
        sindacato(4, "S456", "F00002");
        aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                  .testo("CA_TIPO", " ")
                                                  .intero("CA_CODICE", CAUSALE_SINDACALE)
                                                  .testo("CA_CLASSE", "TRSIN ")
                                                  .intero("CA_SINDACATO", 4)
                                                  .dati());
        periodo(2022, 3);
        azienda = CostruttoreRecord("ditte")
                      .testo("DT_TIPO", "A")
                      .intero("DT_DITTA", prova::AZIENDA)
                      .testo("DT_DATI_SINDACALI", "S")
                      .dati();
    }

    void periodo(int anno, int mese) {
        par = prova::parametri(anno, mese);
        denuncia.assign(2048, ' ');
        sbCostruisciRecordDenunciaAziendale(par.data(), POSIZIONE, denuncia.data());
    }

    static void contratto(const char* chiave, const char* associazione) {
        namespace tc = pds::tabco;
        std::string r(2048, ' ');
        pds::setTesto(r.data(), tc::TC_TIPO, "1");
        pds::setTesto(r.data(), tc::TC_CONTRATTO, std::string_view(chiave, 2));
        pds::setTesto(r.data(), tc::TC_LIVELLO, std::string_view(chiave + 2, 1));
        pds::setTesto(r.data(), tc::TC_ASSOCIAZIONE, associazione);
        aggiungiRecord("/usr/pag/base/tabco", r);
    }
    static void sindacato(int numero, const char* codice, const char* uniemens) {
        aggiungiRecord("/usr/pag/base/sindac", CostruttoreRecord("sindac")
                                                   .testo("SI_TIPO", "S")
                                                   .intero("SI_CODICE", numero)
                                                   .testo("SI_CODICE_INPS", codice)
                                                   .dati());
        std::string r(256, ' ');
        pds::setTesto(r.data(), cs::CS_TIPO, "A");
        pds::setTesto(r.data(), cs::CS_SINDACATO, codice);
        pds::setTesto(r.data(), cs::CS_CODICE_UNIEMENS, uniemens);
        aggiungiRecord("/usr/lav/base/codsind", r);
    }

    // The employee's master and supplementary data of `anno`: the union flag and the default
    // union and association codes.
    static void dipendente(int numero, int anno, char flag = 'N', const char* sindacato = "      ",
                           const char* associazione = "      ") {
        aggiungiRecord("/usr/pag/0001/dip",
                       CostruttoreRecord("dip")
                           .testo("DIP_TIPO", "A")
                           .intero("DIP_NUMERO", numero)
                           .intero("DIP_ANNO", anno)
                           .testo("DIP_CODICE_LAVORATORE", fmt::format("CODFISC{:09d}", numero))
                           .dati());
        aggiungiRecord("/usr/pag/0001/dipa", CostruttoreRecord("dipa")
                                                 .testo("DA_TIPO", "A")
                                                 .intero("DA_NUMERO", numero)
                                                 .intero("DA_ANNO", anno)
                                                 .testo("DA_FLAG_SINDACALE", std::string(1, flag))
                                                 .testo("DA_SINDACATO_UNIEMENS", sindacato)
                                                 .testo("DA_ASSOCIAZIONE", associazione)
                                                 .dati());
    }

    // A payslip of the contract and level `contratto` with its other data (the first union code,
    // the first union contribution) and pay items.
    struct Busta {
        int anno = 2022, dipendente = 1, mese = 3;
        char genere = 'B';
        int numero = 0, posizione = 1;
        const char* contratto = "CC1";
        int sindacato = 0;
        const char* quota = "0";
        int causale = 0;
    };
    static void busta(const Busta& d) {
        const std::string b =
            FixturePaghe::busta(d.anno, d.dipendente, d.mese, d.genere, d.numero, d.posizione)
                .testo("BU_CONTRATTO", std::string(d.contratto, 2))
                .testo("BU_LIVELLO", std::string(d.contratto + 2, 1))
                .dati();
        aggiungiRecord("/usr/pag/0001/buste", b);
        std::string altri(2048, '\0');
        pds::setIntero(altri.data(), pds::abuste::AB_SINDACATI, d.sindacato);
        pds::setDec(altri.data(), pds::abuste::AB_QUOTE_SINDACALI, dec(d.quota));
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(b.data(), altri.data(),
                                                                lf::MODO_SCRIVI, prova::AZIENDA, 0),
                  0);
        namespace cb = pds::cbuste;
        std::string voci = b;
        pds::setLettera(voci, cb::CB_TIPO, 'C');
        voci.resize(2048, '\0');
        std::fill(pds::posto(voci, cb::CB_CODICE), voci.data() + voci.size(), '\0');
        pds::setIntero(voci.data(), cb::CB_CODICE, d.causale);
        aggiungiRecord("/usr/pag/0001/cbuste", voci);
    }

    void esegui() { sbVociSindacaliDenuncia(par.data(), azienda.data(), denuncia.data()); }

    testing::PromptScriptato prompt;
    std::string par, denuncia, azienda;
};

// Workers of one association and union make one group; a worker without union contributions
// falls into the association's "F99999" group, written only when it is the association's first;
// the union comes from the other data, else from a union-dues item, else from the worker's
// default, as does a missing association.
TEST_F(VociSindacali, GruppiDelMese) {
    for (int d : {1, 2, 3, 4, 5, 7, 8})
        dipendente(d, 2022);
    dipendente(6, 2022, 'S', "F00003", "ASS003");
    busta({.dipendente = 1, .sindacato = 3, .quota = "10"});
    busta({.dipendente = 1, .mese = 2, .contratto = "DD1"});  // other months are not read
    busta({.dipendente = 1, .mese = 4, .contratto = "DD1"});
    busta({.dipendente = 2, .sindacato = 3, .quota = "5"});
    busta({.dipendente = 2, .genere = 'A', .numero = 1, .sindacato = 3, .quota = "5"});
    busta({.dipendente = 3});
    busta({.dipendente = 4, .contratto = "DD1"});
    busta({.dipendente = 5, .quota = "3", .causale = CAUSALE_SINDACALE});
    busta({.dipendente = 6, .contratto = "EE1", .quota = "2"});
    busta({.dipendente = 7, .posizione = 2, .sindacato = 3, .quota = "10"});
    busta({.dipendente = 8, .genere = 'C', .sindacato = 3, .quota = "10"});
    busta({.dipendente = 9, .sindacato = 3, .quota = "10"});  // no master data

    esegui();

    EXPECT_EQ(righeSN(), (std::vector<std::string>{
                             "1 2022/03 ASS001 F00001 2 0",
                             "2 2022/03 ASS001 F00002 1 0",
                             "3 2022/03 ASS002 F99999 0 0",
                             "4 2022/03 ASS003 F00003 1 0",
                         }));
    EXPECT_FALSE(base::Exists((env::KalGetEnv32("HOME") + "/sind_tmp.dat").c_str()))
        << "the work archive is deleted after the month";
}

// The members are declared again for the works council when a group of at least 15 has a worker
// with the flag; the month's records follow the period's last "SN" progressive.
TEST_F(VociSindacali, IscrittiRappresentanzaAziendale) {
    struct Caso {
        int lavoratori;
        char flag;
        const char* atteso;
    };
    for (const Caso& c : {Caso{15, 'S', "2 2022/03 ASS001 F00001 15 15"},
                          Caso{14, 'S', "2 2022/03 ASS001 F00001 14 0"},
                          Caso{15, 'N', "2 2022/03 ASS001 F00001 15 0"}}) {
        creaArchivio("tele_da", TELE_DA);
        std::string esistente = prova::recordTele("tele_da", "SN", 2022, 3, POSIZIONE, "", 1);
        aggiungiRecord(TELE_DA, esistente);
        ASSERT_GE(fnCreaArchivioSindTmp(), 0);
        for (int k = 0; k < c.lavoratori; ++k) {
            std::string r(static_cast<std::size_t>(st::tracciato.lunghezza), ' ');
            pds::setIntero(r.data(), st::ST_1, 2022);
            pds::setIntero(r.data(), st::ST_3, 3);
            pds::setTesto(r.data(), st::ST_CODICE_LAVORATORE, fmt::format("LAV{:013d}", k));
            pds::setTesto(r.data(), st::ST_21, "ASS001");
            pds::setTesto(r.data(), st::ST_27, "F00001");
            pds::setDec(r.data(), st::ST_IMPORTO, dec("0"));
            pds::setLettera(r, st::ST_40, k == c.lavoratori - 1 ? c.flag : 'N');
            fnAccodaSindTmp(r.data());
        }
        sbScriviSindacatiTeleDA(azienda.data(), denuncia.data());
        const auto righe = righeSN();
        ASSERT_EQ(righe.size(), 2u) << c.lavoratori << c.flag;
        EXPECT_EQ(righe[1], c.atteso) << c.lavoratori << c.flag;
    }
}

// In 2015 the month named by the company catches up each flagged month of 2015 under the
// period's key; from April 2015 the period itself is declared, once even when it is flagged too;
// a company without the union flag declares nothing.
TEST_F(VociSindacali, MesiDel2015) {
    struct Caso {
        int anno, mese, meseRecupero;
        const char* mesiSegnati;  // twelve flags from January
        char flagAzienda;
        std::vector<std::string> atteso;
    };
    const std::vector<Caso> casi = {
        {2015,
         6,
         6,
         "S S         ",
         'S',
         {"1 2015/01 ASS001 F00001 1 0", "2 2015/03 ASS001 F00001 1 0",
          "3 2015/06 ASS001 F00001 1 0"}},
        {2015, 6, 6, "     S      ", 'S', {"1 2015/06 ASS001 F00001 1 0"}},
        {2015, 3, 6, "S S         ", 'S', {}},
        {2015, 3, 3, "S           ", 'S', {"1 2015/01 ASS001 F00001 1 0"}},
        {2016, 2, 2, "S           ", 'S', {"1 2016/02 ASS001 F00001 1 0"}},
        {2016, 2, 0, "            ", 'N', {}},
    };
    dipendente(1, 2015);
    dipendente(1, 2016);
    for (int mese : {1, 3, 6})
        busta({.anno = 2015, .mese = mese, .sindacato = 3, .quota = "1"});
    busta({.anno = 2016, .mese = 2, .sindacato = 3, .quota = "1"});
    for (const Caso& c : casi) {
        creaArchivio("tele_da", TELE_DA);
        periodo(c.anno, c.mese);
        namespace dt = pds::ditte;
        pds::setIntero(azienda.data(), dt::DT_MESE_RECUPERO_2015, c.meseRecupero);
        for (int m = 0; m < dt::DT_MESI_RECUPERO_2015.ripetizioni; ++m)
            pds::setLettera(azienda, dt::DT_MESI_RECUPERO_2015, c.mesiSegnati[m], m);
        pds::setLettera(azienda, dt::DT_DATI_SINDACALI, c.flagAzienda);
        esegui();
        EXPECT_EQ(righeSN(), c.atteso) << c.anno << "/" << c.mese;
    }
}

// A payroll or declaration archive that cannot be opened is shown and writes nothing; without
// the work archive neither step does anything.
TEST_F(VociSindacali, ArchiviMancanti) {
    dipendente(1, 2022);
    busta({.sindacato = 3, .quota = "10"});

    sbCancellaArchivioTemp("sind_tmp");
    rimuoviArchivio("/usr/pag/0001/buste");
    sbRaccogliSindacatiMese(par.data(), denuncia.data(), azienda.data(), 2022, 3);
    sbScriviSindacatiTeleDA(azienda.data(), denuncia.data());

    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/buste");
    esegui();
    EXPECT_TRUE(righeSN().empty());

    ASSERT_GE(fnCreaArchivioSindTmp(), 0);
    std::string r(static_cast<std::size_t>(st::tracciato.lunghezza), ' ');
    pds::setIntero(r.data(), st::ST_1, 2022);
    pds::setIntero(r.data(), st::ST_3, 3);
    pds::setTesto(r.data(), st::ST_21, "ASS001");
    pds::setTesto(r.data(), st::ST_27, "F00001");
    fnAccodaSindTmp(r.data());
    rimuoviArchivio(TELE_DA);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0001/tele_da");
    sbScriviSindacatiTeleDA(azienda.data(), denuncia.data());
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(VociSindacali, CodiceSindacatoUniemens) {
    char codice[7] = "XXXXXX";
    EXPECT_EQ(fnCodiceSindacatoUniemens("S999", codice), 0);
    EXPECT_STREQ(codice, "XXXXXX") << "a missing code leaves the result untouched";
    EXPECT_EQ(fnCodiceSindacatoUniemens("S456", codice), 1);
    EXPECT_STREQ(codice, "F00002");
}

// The bilateral-body codes of a fund: the table's records of the fund in the order of its
// validity key, the last one valid at the period wins; a record valid from a later month is
// ignored.
TEST_F(VociSindacali, CodiciEntiBilaterali) {
    const isam::DescrizioneChiave perCodici =
        chiave({PARTE_EBS_TIPO, PARTE_EBS_FONDO, pds::parteChiave(eb::EB_CODICE_DATORE),
                pds::parteChiave(eb::EB_CODICE_LAVORATORE)});
    const isam::DescrizioneChiave perValidita =
        chiave({PARTE_EBS_TIPO, PARTE_EBS_FONDO, PARTE_EBS_ANNO, PARTE_EBS_MESE});
    creaTabella("/usr/pag/base/tabebs", 64, {perCodici, perValidita});
    auto voce = [](int fondo, const char* codici, int anno, int mese) {
        aggiungiRecord("/usr/pag/base/tabebs", recordEbs(fondo, codici, anno, mese));
    };
    voce(7, "AAAAaaaa", 2020, 6);
    voce(7, "ZZZZzzzz", 2019, 1);
    voce(7, "MMMMmmmm", 2021, 5);
    voce(8, "QQQQqqqq", 2010, 1);

    struct Caso {
        int fondo, anno, mese, esito;
        const char* codici;
    };
    for (const Caso& c : {Caso{7, 2021, 4, 1, "AAAAaaaa"}, Caso{7, 2021, 5, 1, "MMMMmmmm"},
                          Caso{7, 2019, 12, 1, "ZZZZzzzz"}, Caso{7, 2018, 12, 0, "----...."},
                          Caso{9, 2022, 1, 0, "----...."}}) {
        char datore[5] = "----", lavoratore[5] = "....";
        EXPECT_EQ(fnLeggiTabEbs(c.fondo, c.anno, c.mese, datore, lavoratore), c.esito)
            << c.fondo << " " << c.anno << "/" << c.mese;
        EXPECT_EQ(std::string(datore) + lavoratore, c.codici) << c.anno << "/" << c.mese;
    }
}

// The fund contributions of a pay-item row: employer's share under the fund's code, the part the
// pay item already carries under its second code, the employee's side under the bilateral-body
// codes of the period.
class VociSindacaliFondo : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele", "tele_rv"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        creaArchivio("codm10", "/usr/pag/base/codm10");
        namespace cd = pds::codm10;
        for (const char* c : {"E001", "E002", "B001", "B002"}) {
            std::string r(static_cast<std::size_t>(cd::tracciato.lunghezza), ' ');
            pds::setTesto(r.data(), cd::CDM_CODICE, c);
            for (const pds::Campo* f :
                 {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *f, "X");
            pds::setIntero(r.data(), cd::CDM_SEZIONE, 9);
            ASSERT_EQ(aggiungiRecord("/usr/pag/base/codm10", r), 0) << c;
        }
        creaTabella("/usr/pag/base/tabebs", 64,
                    {chiave({PARTE_EBS_TIPO, PARTE_EBS_FONDO}),
                     chiave({PARTE_EBS_TIPO, PARTE_EBS_FONDO, PARTE_EBS_ANNO, PARTE_EBS_MESE})});
        ASSERT_EQ(aggiungiRecord("/usr/pag/base/tabebs", recordEbs(7, "B001B002", 2020, 1)), 0);

        par = prova::parametri(2022, 3);
        mtele = prova::recordTele("mtele", "DC", 2022, 3, POSIZIONE, "RSSMRA80A01H501U");
        namespace rfo = pds::riga_fondo;
        fondo.assign(2048, ' ');
        char* f = fondo.data();
        pds::setIntero(f, rfo::RFO_CODICE, 7);
        pds::setDec(f, rfo::RFO_ALIQUOTA_TOTALE, dec("2"));
        pds::setDec(f, rfo::RFO_DEDUZIONE, dec("10"));
        pds::setTesto(f, rfo::RFO_CODICE_DATORE, "E001");
        pds::setTesto(f, rfo::RFO_SECONDO_CODICE, "E002");
        pds::setDec(f, rfo::RFO_ALIQUOTA_LAVORATORE, dec("0.5"));
        voci.assign(2048, '\0');
        pds::setDec(voci.data(), pds::cbuste::CB_TARIFFA, dec("10"), 1);
        pds::setDec(voci.data(), pds::cbuste::CB_QUANTITA, dec("100"), 1);
        importi.assign(2048, '\0');
        pds::setDec(importi.data(), pds::importi_carico_fondo::ICF_IMPORTO_CARICO, dec("200"), 2);
        datiDipendente.assign(2048, '\0');
        pds::setData(datiDipendente.data(), pds::dati_periodo_fondo::DPF_DATA_PERIODO,
                     core::numeroGiorno(2022, 3, 15));
        qualifica.assign(2048, '\0');
        busta.assign(2048, '\0');
    }

    // The items written: code -> second amount.
    static std::map<std::string, std::string> posti() {
        std::map<std::string, std::string> voci;
        for (const std::string& r : prova::tutti(TELE_DA))
            voci[std::string(pds::testo(r.data(), td::DA_CODICE_AD))] =
                pds::dec(r.data(), td::DA_IMPORTO_AD).testo(2);
        return voci;
    }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string par, mtele, fondo, voci, importi, datiDipendente, qualifica, busta;
};

TEST_F(VociSindacaliFondo, AliquoteNette) {
    char datore[7], lavoratore[7];
    sbCalcolaAliquoteNetteFondo(fondo.data(), datore, lavoratore);
    EXPECT_EQ(Dec::carica(datore, 7).testo(2), "1.35");  // (2 - 0.5) x 0.9
    EXPECT_EQ(Dec::carica(lavoratore, 7).testo(2), "0.45");
}

TEST_F(VociSindacaliFondo, ContributiRiga) {
    using Voci = std::map<std::string, std::string>;
    struct Caso {
        char indicatore, lato;
        int indiceImporto;
        Voci atteso;
    };
    // Base 10 x 100 = 1000; the amount charged to the pay item 200.
    const std::vector<Caso> casi = {
        {'1', 'S', 2,
         Voci{{"E001", "10.80"}, {"E002", "2.70"}, {"B001", "3.60"}, {"B002", "0.90"}}},
        {'1', 'N', 2, Voci{{"E001", "10.80"}, {"E002", "2.70"}}},
        {'1', 'S', 3, Voci{{"E001", "13.50"}, {"B001", "4.50"}}},
        {' ', 'S', 2, Voci{{"E001", "13.50"}, {"B001", "4.50"}}},
    };
    for (const Caso& c : casi) {
        creaArchivio("tele_da", TELE_DA);
        pds::setLettera(fondo, pds::riga_fondo::RFO_INDICATORE, c.indicatore);
        sbPostaContributiFondo(par.data(), mtele.data(), qualifica.data(), c.lato, busta.data(),
                               voci.data(), 1, importi.data(), c.indiceImporto, fondo.data(),
                               datiDipendente.data());
        EXPECT_EQ(posti(), c.atteso) << c.indicatore << c.lato << c.indiceImporto;
    }
}

}  // namespace
}  // namespace kal::filing
