// The UniEmens-CIG elements of unicig_r: merging a worker's elements, finding and numbering them,
// and keeping only their CIG content.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/unicig_record.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {
namespace {

namespace ur = pds::unicig_r;
using base::GenereMessaggio;

constexpr const char* UNICIG_R = "/usr/lav/0001/unicig_r";
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

std::string elemento(int numero, int elementoN, char tipo = 'C') {
    return prova::recordTele("unicig_r", std::string("U") + tipo, 2022, 3, POSIZIONE, LAVORATORE, 1,
                             numero, elementoN);
}

// Week group g: number, coverage and codes ("AORCGO").
void settimana(std::string& r, int g, int numero, char copertura, const std::string& codici) {
    pds::setIntero(r.data(), ur::UR_SETTIMANA_NUMERO, numero, g);
    pds::setLettera(r, ur::UR_SETTIMANA_TIPO, copertura, g);
    pds::setTesto(r, ur::UR_SETTIMANA_EVENTI, codici, g);
}

void totale(std::string& r, int i, const char* codice, const char* importo, int conteggio) {
    pds::setTesto(r, ur::UR_EVENTO_CODICE, codice, i);
    pds::setDec(r, ur::UR_EVENTO_IMPORTO, *core::Dec::daTesto(importo), i);
    pds::setIntero(r.data(), ur::UR_EVENTO_NUMERO, conteggio, i);
}

int numero(const std::string& r, int g) {
    return pds::intero(r.data(), ur::UR_SETTIMANA_NUMERO, g);
}
char copertura(const std::string& r, int g) {
    return pds::lettera(r, ur::UR_SETTIMANA_TIPO, g);
}
std::string codici(const std::string& r, int g) {
    std::string c(pds::testo(r, ur::UR_SETTIMANA_EVENTI, g));
    return c.substr(0, c.find_last_not_of(' ') + 1);
}
std::string codiceTotale(const std::string& r, int i) {
    return std::string(pds::testo(r, ur::UR_EVENTO_CODICE, i));
}
core::Dec importoTotale(const std::string& r, int i) {
    return pds::dec(r.data(), ur::UR_EVENTO_IMPORTO, i);
}
int conteggioTotale(const std::string& r, int i) {
    return pds::intero(r.data(), ur::UR_EVENTO_NUMERO, i);
}
using testing::dec;

class ElementiUnicig : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        testing::creaArchivio("unicig_r", UNICIG_R);
    }
    static void registra(const std::string& r) { ASSERT_EQ(prova::aggiungi(UNICIG_R, r), 0); }
};

TEST_F(ElementiUnicig, UnaSettimanaComuneTieneLaCoperturaDelPrimoSalvoVuotaO2) {
    struct Caso {
        char primo, secondo, attesa;
    } casi[] = {{'1', '2', '1'}, {'2', '1', '1'}, {' ', '2', '2'}, {'2', '2', '2'}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.primo) + c.secondo);
        testing::creaArchivio("unicig_r", UNICIG_R);
        std::string a = elemento(1, 1), b = elemento(1, 2);
        settimana(a, 0, 23, c.primo, "AOR");
        settimana(b, 0, 23, c.secondo, "AORCOR");
        settimana(b, 1, 24, '1', "COR");
        registra(a);
        registra(b);
        std::string r = elemento(1, 0);
        settimana(r, 0, 99, '1', "XXX");
        ASSERT_EQ(UniemensCig_fnMergeSettimane(prova::AZIENDA, r.data()), 1);
        EXPECT_EQ(numero(r, 0), 23);
        EXPECT_EQ(copertura(r, 0), c.attesa);
        EXPECT_EQ(codici(r, 0), "AORCOR");
        EXPECT_EQ(numero(r, 1), 24);
        EXPECT_EQ(numero(r, 2), 0);
    }
}

TEST_F(ElementiUnicig, ITotaliDelloStessoCodiceSiSommano) {
    std::string a = elemento(1, 1), b = elemento(1, 2);
    totale(a, 0, "AOR", "80.00", 2);
    totale(b, 0, "COR", "10.00", 1);
    totale(b, 1, "AOR", "160.00", 3);
    registra(a);
    registra(b);
    std::string r = elemento(1, 0);
    ASSERT_EQ(UniemensCig_fnMergeSettimane(prova::AZIENDA, r.data()), 1);
    EXPECT_EQ(codiceTotale(r, 0), "AOR");
    EXPECT_EQ(importoTotale(r, 0), dec("240.00"));
    EXPECT_EQ(conteggioTotale(r, 0), 5);
    EXPECT_EQ(codiceTotale(r, 1), "COR");
    EXPECT_EQ(importoTotale(r, 1), dec("10.00"));
}

TEST_F(ElementiUnicig, ConSeiSettimaneOccupateLaSettimaSiPerde) {
    std::string a = elemento(1, 1), b = elemento(1, 2);
    for (int g = 0; g < 6; ++g)
        settimana(a, g, 10 + g, '1', "COR");
    settimana(b, 0, 30, '1', "COR");
    settimana(b, 1, 12, '1', "CSR");
    registra(a);
    registra(b);
    std::string r = elemento(1, 0);
    ASSERT_EQ(UniemensCig_fnMergeSettimane(prova::AZIENDA, r.data()), 1);
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(numero(r, g), 10 + g);
    EXPECT_EQ(codici(r, 2), "CORCSR");
}

TEST_F(ElementiUnicig, SoloGliElementiDellaChiave) {
    std::string altroTipo = elemento(1, 1, 'P'), altroNumero = elemento(2, 1);
    settimana(altroTipo, 0, 5, '1', "COR");
    settimana(altroNumero, 0, 6, '1', "COR");
    registra(altroTipo);
    registra(altroNumero);
    std::string r = elemento(1, 0);
    settimana(r, 0, 7, '1', "COR");
    EXPECT_EQ(UniemensCig_fnMergeSettimane(prova::AZIENDA, r.data()), 0);
    EXPECT_EQ(numero(r, 0), 0) << "the record's own groups are cleared";
}

TEST_F(ElementiUnicig, ArchivioMancanteSegnalato) {
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/unicig_r");
    std::string r = elemento(1, 0);
    EXPECT_EQ(UniemensCig_fnMergeSettimane(2, r.data()), -1);
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/unicig_r");
    EXPECT_EQ(fnCercaUnicigR(2, r.data(), nullptr), -1);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(ElementiUnicig, NumeroDelProssimoElementoECercaPerVoceEdEvento) {
    const int fdVuoto = isam::isamoo(UNICIG_R, 'r', 'm');
    ASSERT_GE(fdVuoto, 0);
    EXPECT_EQ(fnProssimoElementoUnicig(fdVuoto, elemento(1, 0).data()), 1);
    isam::isamcl(fdVuoto);

    std::string base = elemento(1, 0), a = elemento(1, 1), b = elemento(1, 3);
    pds::setIntero(a.data(), ur::UR_CAUSALE, 701);
    pds::setIntero(a.data(), ur::UR_EVENTO_CIG, 4);
    pds::setIntero(b.data(), ur::UR_CAUSALE, 701);
    pds::setIntero(b.data(), ur::UR_EVENTO_CIG, 5);
    settimana(b, 0, 12, '1', "COR");
    registra(base);
    registra(a);
    registra(b);
    const int fd = isam::isamoo(UNICIG_R, 'r', 'm');
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fnProssimoElementoUnicig(fd, base.data()), 4);

    std::string cercato = elemento(1, 0);
    pds::setIntero(cercato.data(), ur::UR_CAUSALE, 701);
    pds::setIntero(cercato.data(), ur::UR_EVENTO_CIG, 5);
    EXPECT_EQ(fnCercaElementoUnicig(fd, cercato.data()), 1);
    EXPECT_EQ(pds::intero(cercato.data(), ur::UR_PROGRESSIVO_3), 3);
    EXPECT_EQ(numero(cercato, 0), 12);
    pds::setIntero(cercato.data(), ur::UR_EVENTO_CIG, 6);
    EXPECT_EQ(fnCercaElementoUnicig(fd, cercato.data()), 0);
    isam::isamcl(fd);
}

TEST(CodiciUnicig, SoloICodiciCigDegliElementi) {
    for (const char* c : {"COR", "CSR", "CDR", "FDR", "AIO", "AIS", "AOR", "ASR"})
        EXPECT_EQ(fnIsCodiceCIGUnicig(c), 1) << c;
    for (const char* c : {"CGO", "MAL", "   ", "SLR"})
        EXPECT_EQ(fnIsCodiceCIGUnicig(c), 0) << c;
}

TEST(CodiciUnicig, IlFiltroTieneSoloIlContenutoCig) {
    std::string r = elemento(1, 0);
    settimana(r, 0, 10, '1', "MAL");
    settimana(r, 1, 11, '2', "CGOAOR");
    settimana(r, 2, 12, '1', "CORMALCSR");
    totale(r, 0, "MAL", "5.00", 1);
    totale(r, 1, "AOR", "80.00", 2);
    EXPECT_EQ(fnSettimanaHaCodiceCIG(r.data(), 0), 0);
    EXPECT_EQ(fnSettimanaHaCodiceCIG(r.data(), 1), 1);
    sbFiltraCodiciCIG(r.data());
    EXPECT_EQ(numero(r, 0), 11);
    EXPECT_EQ(copertura(r, 0), '2');
    EXPECT_EQ(codici(r, 0), "AOR");
    EXPECT_EQ(numero(r, 1), 12);
    EXPECT_EQ(codici(r, 1), "CORCSR");
    EXPECT_EQ(numero(r, 2), 0);
    EXPECT_EQ(codiceTotale(r, 0), "AOR");
    EXPECT_EQ(importoTotale(r, 0), core::Dec{});
    EXPECT_EQ(conteggioTotale(r, 0), 0);
    EXPECT_EQ(codiceTotale(r, 1), "   ");
}

// The search by identifier goes from the element to its payslip, the payslip's CIG base event of
// the element's pay item and the authorised event.
class RicercaUnicig : public ElementiUnicig {
  protected:
    void SetUp() override {
        ElementiUnicig::SetUp();
        for (const char* a : {"buste", "evcigbs", "evcig"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        b = busta(2022, 5, 3, 'B').dati();
        ASSERT_EQ(prova::aggiungi("/usr/pag/0001/buste", b), 0);
        std::string base = testing::CostruttoreRecord("evcigbs")
                               .testo("EB_TIPO", "A")
                               .intero("EB_ANNO", 2022)
                               .intero("EB_DIPENDENTE", 5)
                               .intero("EB_MESE", 3)
                               .testo("EB_GENERE", "B")
                               .intero("EB_EVENTO", 7)
                               .intero("EB_CAUSALE", 701)
                               .dati();
        ASSERT_EQ(prova::aggiungi("/usr/pag/0001/evcigbs", base), 0);
        std::string evento = testing::CostruttoreRecord("evcig")
                                 .intero("EC_ANNO", 2022)
                                 .intero("EC_MESE", 3)
                                 .intero("EC_POSIZIONE", 1)
                                 .intero("EC_EVENTO", 7)
                                 .testo("EC_AUTORIZZAZIONE", "TICKET0000000001")
                                 .dati();
        ASSERT_EQ(prova::aggiungi("/usr/pag/0001/evcig", evento), 0);
        std::string e = elemento(1, 1);
        std::memcpy(pds::posto(e.data(), ur::UR_BUSTA), b.data(), 10);
        pds::setIntero(e.data(), ur::UR_CAUSALE, 701);
        registra(e);
    }
    std::string b;
};

TEST_F(RicercaUnicig, ConIdentificativoSeguitoFinoAllEventoAutorizzato) {
    const std::string chiave = elemento(1, 0);
    EXPECT_EQ(fnCercaUnicigR(prova::AZIENDA, chiave.data(), nullptr), 1);
    EXPECT_EQ(fnCercaUnicigR(prova::AZIENDA, chiave.data(), "TICKET0000000001"), 1);
    EXPECT_EQ(fnCercaUnicigR(prova::AZIENDA, chiave.data(), "TICKET0000000002"), 0);
    EXPECT_EQ(fnCercaUnicigR(prova::AZIENDA, elemento(1, 0, 'P').data(), nullptr), 0);
}

TEST_F(RicercaUnicig, BustaCancellataNonTrovaNulla) {
    const int fd = isam::isamoo("/usr/pag/0001/buste", 'u', 'm');
    ASSERT_GE(fd, 0);
    ASSERT_EQ(isam::isamdr(fd, b.data()), 0);
    isam::isamcl(fd);
    std::vector<char> letta(2048);
    EXPECT_EQ(fnEsisteBustaChiave(prova::AZIENDA, b.data(), letta.data()), 0);
    EXPECT_EQ(fnCercaUnicigR(prova::AZIENDA, elemento(1, 0).data(), "TICKET0000000001"), 0);
}

}  // namespace
}  // namespace kal::filing
