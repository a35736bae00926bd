/*
 * Rebuilds the "taken" entries that one payslip leaves in the holiday and leave ledger. The row
 * passed in serves only to pick the kind; the old entries of that kind are deleted, then the rows
 * of the same kind are charged again in payslip order. For each row the current and earlier
 * residues are worked out afresh, after the entries of the rows before it have been written, and
 * the absence class decides which residue is used up first. The deletion has to come before the
 * first residue is asked for.
 */
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// Maps an absence class to its ledger kind; NUL means the class leaves no entry. Classes that
// share a kind can differ in the order in which the residues are charged.
char tipoDaClasse(char classe) {
    switch (classe) {
        case '1':
        case '5':
        case '6':
            return 'F';
        case '2':
        case '7':
        case '8':
            return 'P';
        case '3':
            return 'A';
        default:
            return '\0';
    }
}

}  // namespace

int fnScaricaAssenzeGoduteFeper(CalcoloBustaContext* ctx, char* busta, char* ditta,
                                char* dipendente, int riga) {
    // Every refusal returns 0, as does the normal end, so the result does not tell whether entries
    // were written.
    if (busta == nullptr || riga < 0 || riga >= riga_causale::NUMERO_RIGHE ||
        pds::lettera(busta, bu::BU_GENERE) != 'B')
        return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (!fnNuovaGestioneFeriePermessi(anno)) return 0;
    const char* data = ctx->righeCausali[riga];
    if (leggiParola(data, rcb::RCB_CODICE) == 0) return 0;
    const char tipo = tipoDaClasse(pds::lettera(data, rcb::RCB_CLASSE_ASSENZA));
    if (tipo == '\0') return 0;
    // Clearing first makes a repeated call rewrite the entries instead of adding a second set.
    fnCancellaMovimentiFeper(ditta, busta, tipo, '8', -1);

    const int mese = pds::intero(busta, bu::BU_MESE);
    const int codiceDipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const char unita = fnUnitaTipoFeper(dipendente, tipo);
    auto residuo = [&](int modo) {
        char r[7];
        fnCalcolaResiduiFeper(ctx, ditta, dipendente, tipo, anno, mese, codiceDipendente, modo, r,
                              0, 0, 0, nullptr);
        return Dec::carica(r, 7);
    };
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = ctx->righeCausali[n];
        const int causale = leggiParola(r, rcb::RCB_CODICE);
        if (causale == 0) break;
        const char classe = pds::lettera(r, rcb::RCB_CLASSE_ASSENZA);
        if (tipoDaClasse(classe) != tipo) continue;
        Dec q = pds::dec(r, rcb::RCB_ORE);
        // Only leave booked in days is converted to hours; the other kinds keep the row's quantity
        // as it stands.
        if (tipo == 'P' && pds::lettera(r, rcb::RCB_UNITA) == 'G') {
            char in[7], ore[7];
            q.salva(in, 7);
            fnConvertiOreGiorniFeriePermessi(dipendente, busta, in, ore, 'G');
            q = Dec::carica(ore, 7);
        }
        if (q.zero()) continue;
        auto presa = [&](char sotto, Dec quanto) {
            char v[7];
            quanto.salva(v, 7);
            fnScriviMovimentoFeper(ditta, dipendente, busta, tipo, '8', sotto, '-', unita, causale,
                                   v);
        };
        const Dec corrente = residuo('5');
        const Dec precedente = residuo('1');
        switch (classe) {
            case '1':
            case '7':
                // Current year first, then the earlier residue, and what is left goes back to the
                // current year. With 10 taken, 6 current and 3 earlier, the entries are C 6, P 3
                // and C 1. A negative current residue skips all this and charges everything to C.
                if (corrente.segno() >= 0 && q >= corrente) {
                    if (corrente.segno() > 0) presa('C', corrente);
                    q -= corrente;
                    if (q >= precedente) {
                        presa('P', precedente);
                        q -= precedente;
                        presa('C', q);
                    } else {
                        presa('P', q);
                    }
                } else {
                    presa('C', q);
                }
                break;
            case '5':
                // Earlier residue first: 8 taken against 5 gives P 5 and C 3, while against 10 it
                // gives P 8.
                if (precedente.segno() <= 0 || q >= precedente) {
                    if (precedente.segno() > 0) presa('P', precedente);
                    q -= precedente;
                    presa('C', q);
                } else {
                    presa('P', q);
                }
                break;
            case '3':
                if (precedente.zero() || q >= precedente) {
                    presa('P', precedente);
                    q -= precedente;
                    presa('C', q);
                } else {
                    presa('P', q);
                }
                break;
            case '2':
                // The test of class '3' turned round, with the same split: a quantity below a
                // non-zero earlier residue goes wholly to P.
                if (!precedente.zero() && q < precedente) {
                    presa('P', q);
                } else {
                    presa('P', precedente);
                    q -= precedente;
                    presa('C', q);
                }
                break;
            default:  // holidays '6' and leave '8' always come off the current year
                presa('C', q);
                break;
        }
    }
    return 0;
}

}  // namespace kal::payslip
