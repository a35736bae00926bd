#include "platform/labor/familiari_no_tax.hpp"

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/labor/familiari_carico.hpp"

namespace kal::labor {

namespace {

using core::Dec;
namespace fa = pds::familiari_carico;

constexpr int MESI = 12;
// Up to 2014 the dependants data hold 13 members; the later layout 25.
constexpr int FAMILIARI_ANTE_2015 = 13;

// The months of a map that are not blank.
int contaMesi(const char* familiari, const pds::Campo& mappa) {
    int mesi = 0;
    for (int m = 0; m < MESI; ++m)
        if (const char c = pds::lettera(familiari, mappa, m); c != ' ' && c != '\0') ++mesi;
    return mesi;
}

}  // namespace

int fnMembriFamiliari(const char* familiari) {
    return pds::intero(familiari, fa::FA_ANNO) < 2015 ? FAMILIARI_ANTE_2015 : fa::FAMILIARI;
}
char fnCodiceMeseFamiliare(const char* familiari, int membro, int mese) {
    return pds::lettera(familiari, fa::FA_MESI_FAMILIARE, membro * MESI + mese);
}
Dec fnPercentualeMeseFamiliare(const char* familiari, int membro, int mese) {
    return pds::dec(familiari, fa::FA_PERCENTUALE, membro * MESI + mese);
}

void sbCodiciMeseFamiliari(const char* anagrafica, char* familiari) {
    if (familiari == nullptr) return;
    const int anno = pds::intero(familiari, fa::FA_ANNO);
    for (int i = 0; i < fnMembriFamiliari(familiari); ++i) {
        const char parentela = fnParentelaFamiliare(anagrafica, familiari, i);
        if (parentela != 'A' && parentela != 'F') continue;
        // The period of the higher amount (a child under three) in months of the year.
        int primo = 0, ultimo = MESI - 1;
        const bool periodo = pds::lettera(familiari, fa::FA_FLAG_DATA_FINE, i) == 'S';
        if (periodo) {
            if (const int da = pds::data(familiari, fa::FA_DATA_NASCITA, i); da != 0) {
                const core::DataCivile d = core::dataDaNumero(da);
                primo = d.anno > anno ? MESI : d.anno < anno ? 0 : d.mese - 1;
            }
            if (const int a = pds::data(familiari, fa::FA_DATA_FINE, i); a != 0) {
                const core::DataCivile d = core::dataDaNumero(a);
                ultimo = d.anno < anno ? -1 : d.anno > anno ? MESI - 1 : d.mese - 1;
            }
        }
        const bool disabile = pds::lettera(familiari, fa::FA_FLAG, i) == 'S';
        for (int m = 0; m < MESI; ++m) {
            if (fnCodiceMeseFamiliare(familiari, i, m) != 'X') continue;
            char codice = 'A';
            if (parentela == 'F')
                codice = disabile ? 'H' : periodo && m >= primo && m <= ultimo ? 'M' : 'F';
            pds::setLettera(familiari, fa::FA_MESI_FAMILIARE, codice, i * MESI + m);
        }
    }
}

int fnMesiUguali(const char* familiari, int membro) {
    for (int m = 1; m < MESI; ++m)
        if (fnCodiceMeseFamiliare(familiari, membro, m) !=
            fnCodiceMeseFamiliare(familiari, membro, 0))
            return 0;
    return 1;
}

int fnPercentualiUguali(const char* familiari, int membro) {
    for (int m = 1; m < MESI; ++m)
        if (fnPercentualeMeseFamiliare(familiari, membro, m) !=
            fnPercentualeMeseFamiliare(familiari, membro, 0))
            return 0;
    return 1;
}

void sbMesiFamiliariFinoAl(char* familiari, int dataFine) {
    if (familiari == nullptr || dataFine == 0) return;
    const core::DataCivile fine = core::dataDaNumero(dataFine);
    if (fine.anno != pds::intero(familiari, fa::FA_ANNO)) return;
    for (int m = fine.mese; m < MESI; ++m) {
        pds::setLettera(familiari, fa::FA_MESI_CONIUGE, ' ', m);
        pds::setLettera(familiari, fa::FA_MESI_FIGLIO_CONIUGE, ' ', m);
        for (int i = 0; i < fa::FAMILIARI; ++i)
            pds::setLettera(familiari, fa::FA_MESI_FAMILIARE, ' ', i * MESI + m);
    }
    // The spouse's and the child-in-the-spouse's-place amounts go by these counts.
    pds::setIntero(familiari, fa::FA_NUMERO_MESI_CONIUGE,
                   contaMesi(familiari, fa::FA_MESI_CONIUGE));
    pds::setIntero(familiari, fa::FA_NUMERO_MESI_FIGLIO_CONIUGE,
                   contaMesi(familiari, fa::FA_MESI_FIGLIO_CONIUGE));
}

}  // namespace kal::labor
