// Which pay items may stand on which payslip: the payslip-kind rule of the definition (byte 557)
// against base and additional payslips and their variety, and the items an additional payslip
// admits in its computation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ca = pds::causa;
namespace dt = pds::ditte;
namespace bu = pds::buste;

struct Busta {
    char genere;
    char varieta;
    int mese;
};

// The company pays the 13th month on the base payslip of December and the 14th on that of June.
void dittaConMensilitaInBusta(char* ditta) {
    pds::setLettera(ditta, dt::DT_TREDICESIMA_IN_BUSTA, 'B');
    pds::setIntero(ditta, dt::DT_FINE_MATURAZIONE_13, 12);
    pds::setLettera(ditta, dt::DT_QUATTORDICESIMA_IN_BUSTA, 'B');
    pds::setIntero(ditta, dt::DT_FINE_MATURAZIONE_14, 6);
}

void impostaBusta(prova::Contesto& ctx, const Busta& b) {
    pds::setLettera(ctx.busta(), bu::BU_GENERE, b.genere);
    pds::setLettera(ctx.busta(), bu::BU_SOTTOGENERE, b.varieta);
    pds::setIntero(ctx.busta(), bu::BU_MESE, b.mese);
}

TEST(Applicabilita, LaRegolaDelTipoBustaControBaseAggiuntivaEVarieta) {
    testing::RadiceTemporanea radice;
    const char regole[] = {'1', '2', '3', '4', '5', '6', '7', '9'};
    std::vector<pds::Record> definizioni;
    for (char r : regole) {
        pds::Record d = prova::definizione(100 + (r - '0'), "VOCE" + std::string(1, r) + " ");
        pds::setLettera(d.dati(), ca::CA_TIPO_BUSTA, r);
        definizioni.push_back(d);
    }
    prova::scriviDefinizioni(definizioni);

    const Busta base{'B', ' ', 3}, baseDicembre{'B', ' ', 12}, baseGiugno{'B', ' ', 6},
        aggT{'A', 'T', 12}, aggQ{'A', 'Q', 6}, aggN{'A', 'N', 3}, aggD{'A', 'D', 7};
    struct Caso {
        char regola;
        Busta busta;
        int atteso;  // 0 allowed, 1 excluded
    };
    const Caso casi[] = {
        {'1', base, 0}, {'1', aggT, 0}, {'2', base, 0},         {'2', aggN, 0},
        {'2', aggT, 1}, {'3', aggT, 0}, {'3', aggQ, 1},         {'4', aggQ, 0},
        {'4', aggT, 1}, {'5', aggT, 0}, {'5', baseDicembre, 0}, {'5', base, 1},
        {'5', aggQ, 1}, {'6', aggQ, 0}, {'6', baseGiugno, 0},   {'6', baseDicembre, 1},
        {'7', aggT, 0}, {'7', aggD, 0}, {'7', aggN, 1},         {'7', base, 1},
        {'9', base, 1},
    };
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        dittaConMensilitaInBusta(ctx->recordDitta);
        impostaBusta(ctx, c.busta);
        EXPECT_EQ(fnCausaleEsclusaTipoBusta(ctx.get(), 100 + (c.regola - '0')), c.atteso)
            << "regola " << c.regola << " busta " << c.busta.genere << c.busta.varieta << " mese "
            << c.busta.mese;
    }
    // Without the definition (or with code 0) the item is excluded.
    prova::Contesto ctx;
    EXPECT_EQ(fnCausaleEsclusaTipoBusta(ctx.get(), 555), 1);
    EXPECT_EQ(fnCausaleEsclusaTipoBusta(ctx.get(), 0), 1);

    // 13th-month pay on the base payslip counts only where the company says so.
    prova::Contesto senzaOpzione;
    impostaBusta(senzaOpzione, baseDicembre);
    EXPECT_EQ(fnCausaleEsclusaTipoBusta(senzaOpzione.get(), 105), 1);
}

TEST(Applicabilita, LeVociAmmesseSullaBustaAggiuntiva) {
    struct Caso {
        const char* personalizzazione;
        char segno;
        int codice;
        Busta busta;
        int atteso;
    };
    const Caso casi[] = {
        {"RECOMP", '-', 1, {'A', 'N', 3}, 1},     {"IRPVER", '-', 2, {'A', 'N', 3}, 0},
        {"IRPVER", '+', 3, {'A', 'N', 3}, 1},     {"ADDCOM", '+', 4, {'A', 'N', 3}, 1},
        {"TREDIC", '+', 5, {'A', 'T', 12}, 1},    {"TREDIC", '+', 6, {'A', 'Q', 6}, 0},
        {"TREDIC", '+', 7, {'B', ' ', 12}, 1},    {"TREDIC", '+', 8, {'B', ' ', 11}, 0},
        {"QUATTO", '+', 9, {'A', 'Q', 6}, 1},     {"QUINDI", '+', 10, {'A', 'D', 6}, 1},
        {"SEDICE", '+', 11, {'A', 'S', 6}, 1},    {"PAGBAS", '+', 10466, {'A', 'N', 3}, 1},
        {"PAGBAS", '+', 10468, {'A', 'N', 3}, 0}, {"RETSOS", '+', 12, {'A', 'N', 3}, 0},
    };
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        dittaConMensilitaInBusta(ctx->recordDitta);
        impostaBusta(ctx, c.busta);
        prova::riga(ctx.get(), 0, 'C', c.codice, c.personalizzazione);
        pds::setLettera(riga(ctx.get(), 0), prova::rcb::RCB_SEGNO, c.segno);
        EXPECT_EQ(fnCausaleAmmessaBustaAggiuntiva(ctx.get(), 0), c.atteso)
            << c.personalizzazione << " " << c.segno << " " << c.codice << " su " << c.busta.genere
            << c.busta.varieta;
    }
}

}  // namespace
}  // namespace kal::payslip
