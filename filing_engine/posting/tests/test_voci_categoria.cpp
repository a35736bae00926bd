// The category items of sports and entertainment workers, code "M950" and code "998" of a
// payslip, through the posting engine.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codice_998.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_categoria.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;

constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;

// The run's fund amount `indice` (0 to 2) of the payslip in work.
void salvaImportoFondo(int indice, const char* valore) {
    Dec::daTesto(valore).value().salva(importiFondoBusta() + 7 * indice, 7);
}

class VociCategoria : public ::testing::Test {
  protected:
    VociCategoria() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "abuste", "cbuste", "sbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabe", "tabae"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        kal::testing::creaArchivio("codm10", "/usr/lav/base/codtele");
        // The category codes live in the table of the declaration's own codes.
        for (const char* codice : {"*E01", "*E02", "*E03", "*E04", "*E05", "M950", "998 "}) {
            namespace cdm = pds::codm10;
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            for (const pds::Campo* flag : {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_UNITA,
                                           &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *flag, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord(
                codice[0] == '*' ? "/usr/lav/base/codtele" : "/usr/pag/base/codm10", r);
        }
        // Sector 3: the INPS body is the second.
        kal::testing::aggiungiRecord("/usr/pag/base/tabae",
                                     testing::CostruttoreRecord("tabae")
                                         .testo("TB_TIPO", "A")
                                         .intero("TB_SETTORE", 3)
                                         .testo("TB_CODICE_ENTE_MAPPATO", "0007", 0)
                                         .testo("TB_CODICE_ENTE_MAPPATO", "0001", 1)
                                         .dati());
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        pds::setIntero(mtele.data(), pds::mtele::MT_MESE, 5);
        pds::setIntero(mtele.data(), pds::mtele::MT_ANNO, 2024);
        parametri.assign(512, ' ');
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, 5);
        pds::setIntero(parametri.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
        pds::setIntero(parametri.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(parametri.data(), pds::parametri::PAR_LAVORO_3, 1);
        qualifica.assign(2048, ' ');
        dipendente.assign(2048, ' ');
        altriDati.assign(2048, '\0');
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        sbAzzeraImportiFondo(importiFondoBusta());
    }
    ~VociCategoria() override { sbAzzeraImportiFondo(importiFondoBusta()); }

    static std::string busta(char genere = 'B') {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 5)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_SETTORE", 3)
                            .dati();
        for (const pds::Campo* campo :
             {&bu::BU_IMPONIBILE_CONTRIBUTI, &bu::BU_ALIQUOTA_2, &bu::BU_IMPONIBILE_998_CIL,
              &bu::BU_IMPONIBILE_998, &bu::BU_IMPONIBILE_FERIE, &bu::BU_ALIQUOTA_SECONDA})
            pds::setDec(b.data(), *campo, Dec{});
        return b;
    }
    static void nuovoTeleDA() { kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da"); }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string mtele, parametri, qualifica, dipendente, altriDati;
};

TEST_F(VociCategoria, VociDellaCategoria) {
    struct Caso {
        const char* nome;
        const char* categoriaDipendente;
        const char* categoriaAltriDati;
        const char* baseCategoria;
        const char* secondaAliquota;
        const char* terzaRiduzione;
        const char* atteso;
    };
    // Payslip rate 10 %; further data: body 1 base 1,000, reduced base 100.
    const Caso casi[] = {
        {"SX con aliquota propria", "SX", "  ", "200", "20", "0", "*E01 200.00/40.00;"},
        {"SY senza aliquota propria", "SY", "  ", "200", "0", "5",
         "*E01 200.00/20.00;*E02 0.00/5.00;"},
        {"SY senza base ne' riduzione", "SY", "  ", "0", "20", "0", ""},
        {"ST con ente 0001", "ST", "  ", "200", "20", "3",
         "*E03 200.00/20.00;*E04 0.00/3.00;*E05 700.00/70.00;"},
        {"categoria dagli altri dati", "  ", "SZ", "0", "0", "0", "*E05 900.00/90.00;"},
        {"altra categoria", "SP", "  ", "200", "20", "5", ""},
    };
    for (const Caso& c : casi) {
        nuovoTeleDA();
        std::string b = busta();
        pds::setDec(b.data(), bu::BU_ALIQUOTA_2, dec("10"));
        pds::setDec(b.data(), bu::BU_ALIQUOTA_SECONDA, dec(c.secondaAliquota));
        std::string d = dipendente, a = altriDati;
        pds::setTesto(d.data(), pds::dip::DIP_CATEGORIA, c.categoriaDipendente);
        pds::setTesto(a.data(), ab::AB_CATEGORIA_PREDEFINITA, c.categoriaAltriDati);
        pds::setDec(a.data(), ab::AB_IMPONIBILE_SPETTACOLO, dec(c.baseCategoria));
        pds::setDec(a.data(), ab::AB_IMPONIBILE_RIDOTTO, dec("100"));
        pds::setDec(a.data(), ab::AB_IMPONIBILI_ENTI, dec("1000"), 1);
        salvaImportoFondo(2, c.terzaRiduzione);
        fnCreaArchivioCodiciPostati();
        sbPostaContributiCategoria(parametri.data(), mtele.data(), d.data(), b.data(), a.data(),
                                   nullptr, qualifica.data());
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.nome;
    }
}

TEST_F(VociCategoria, CodiceM950) {
    struct Caso {
        const char* baseM950;
        const char* secondaRiduzione;
        const char* atteso;
    };
    const Caso casi[] = {
        {"500", "12.5", "M950 500.00/12.50;"},
        {"500", "0", ""},
        {"0", "12.5", ""},
        {"-5", "12.5", ""},
    };
    for (const Caso& c : casi) {
        nuovoTeleDA();
        const std::string b = busta();
        std::string a = altriDati;
        pds::setDec(a.data(), ab::AB_IMPONIBILE_M950, dec(c.baseM950));
        salvaImportoFondo(1, c.secondaRiduzione);
        fnCreaArchivioCodiciPostati();
        sbPostaCodiceM950(parametri.data(), mtele.data(), dipendente.data(), b.data(), a.data(),
                          qualifica.data());
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.baseM950 << " " << c.secondaRiduzione;
    }
}

TEST_F(VociCategoria, Codice998) {
    struct Caso {
        const char* nome;
        char flag;
        char genere;
        const char* importoSBuste;  // the first amount of the payslip's S data ("" none)
        const char* aliquotaData;
        const char* atteso;
    };
    // Kinds A/B: base 200 + leave base 100 = 300, rate 9 less the given rate; kind C: base 400 at
    // the qualification's first rate, 5 %.
    const Caso casi[] = {
        {"busta base", 'S', 'B', "", "1", "998  300.00/24.00;"},
        {"con i dati S", 'S', 'B', "100", "1", "998  400.00/32.00;"},
        {"aliquota data oltre la propria", 'S', 'B', "", "10", ""},
        {"busta C", 'S', 'C', "", "1", "998  400.00/20.00;"},
        {"dipendente senza il codice", 'N', 'B', "", "1", ""},
    };
    for (const Caso& c : casi) {
        nuovoTeleDA();
        kal::testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
        std::string b = busta(c.genere);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_998, dec("200"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_FERIE, dec("100"));
        pds::setDec(b.data(), bu::BU_ALIQUOTA_SECONDA, dec("9"));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_998_CIL, dec("400"));
        if (*c.importoSBuste != '\0') {
            std::vector<char> s(4096, 0);
            pds::setDec(s.data(), pds::sbuste::SB_IMPORTO_1, dec(c.importoSBuste));
            labor::files::fnLAVAccessoDatiArchivioSBusteW32(b.data(), s.data(),
                                                            labor::files::MODO_SCRIVI_ESTESO, 0);
        }
        std::string d = dipendente, q = qualifica;
        pds::setTesto(d.data(), pds::dip::DIP_MASSIMALE_L335, std::string(1, c.flag));
        pds::setDec(q.data(), pds::tabqu::TQ_RIFERIMENTO_PRIMO, dec("5"));
        char aliquota[7];
        dec(c.aliquotaData).salva(aliquota, sizeof aliquota);
        fnCreaArchivioCodiciPostati();
        sbPostaCodice998(parametri.data(), mtele.data(), d.data(), b.data(), q.data(), aliquota,
                         nullptr);
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
