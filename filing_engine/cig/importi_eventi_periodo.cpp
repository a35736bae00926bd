#include "filing_engine/cig/importi_eventi_periodo.hpp"

#include <cstring>
#include <string_view>

#include "filing_engine/cig/importi_eventi_cig.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;
using core::Dec;

constexpr int LD = tr::TR_EVENTO_IMPORTO.lunghezza;
constexpr int NUMERO_EVENTI = tr::TR_EVENTO_CODICE.ripetizioni;
constexpr int LUNGHEZZA_CODICE = tr::TR_EVENTO_CODICE.lunghezza;
constexpr int NUMERO_SETTIMANE = tr::TR_SETTIMANA_TIPO.ripetizioni;
constexpr const char* ARCHIVIO = "evcigtm3";

bool isTipo(const char* record, const char* tipo) {
    return record[0] == tipo[0] && record[1] == tipo[1];
}

// None of the six week groups is covered: every coverage is 'X' or blank.
bool settimaneScoperte(const char* record) {
    for (int n = 0; n < NUMERO_SETTIMANE; ++n) {
        const char tipo = *pds::posto(record, tr::TR_SETTIMANA_TIPO, n);
        if (tipo != 'X' && tipo != ' ') return false;
    }
    return true;
}

}  // namespace

void sbImportiEventiRecordPeriodo(const char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* mtele, char* record) {
    if (record == nullptr) return;
    int mese = pds::intero(record, tr::TR_MESE);
    int anno = pds::intero(record, tr::TR_ANNO);
    if (isTipo(record, "CC")) {
        mese = pds::intero(record, tr::TR_MESE_RIFERIMENTO_C);
        anno = pds::intero(record, tr::TR_ANNO_RIFERIMENTO_C);
    } else if (isTipo(record, "RP")) {
        mese = pds::intero(record, tr::TR_MESE_RIFERIMENTO);
        anno = pds::intero(record, tr::TR_ANNO_RIFERIMENTO);
    }
    const bool rp = isTipo(record, "RP");
    const int meseChiave = pds::intero(record, tr::TR_MESE);
    const int annoChiave = pds::intero(record, tr::TR_ANNO);
    bool risolto = false;

    for (int i = 0; i < NUMERO_EVENTI; ++i) {
        char* codice = pds::posto(record, tr::TR_EVENTO_CODICE, i);
        const std::string_view c(codice, LUNGHEZZA_CODICE);
        if (c == "   " || c[0] == '\0') continue;
        char* importo = pds::posto(record, tr::TR_EVENTO_IMPORTO, i);
        char totale[LD];
        // The total of the events noted for the period: found, and for the fall-backs positive.
        auto totaleDi = [&](const char* codiceLista, int m, int a, bool positivo = true) {
            return fnImportoEventiCigCodice(parametri, recordAzienda, dipendente, mtele, record, m,
                                            a, codiceLista, codice, -1, totale, ARCHIVIO) == 1 &&
                   (!positivo || Dec::carica(totale, LD).segno() > 0);
        };
        // A code whose amount stands without a covered week loses both.
        auto azzeraSenzaSettimane = [&] {
            if (Dec::carica(importo, LD).zero() || !settimaneScoperte(record)) return false;
            std::memset(codice, ' ', LUNGHEZZA_CODICE);
            Dec{}.salva(importo, LD);
            risolto = true;
            return true;
        };

        if (totaleDi(codice, mese, anno, false)) {
            std::memcpy(importo, totale, LD);
            risolto = true;
            continue;
        }
        if (azzeraSenzaSettimane() || risolto) continue;
        if (rp && totaleDi(codice, meseChiave, annoChiave)) {
            (Dec::carica(importo, LD) + Dec::carica(totale, LD)).salva(importo, LD);
            risolto = true;
            continue;
        }
        if (azzeraSenzaSettimane()) continue;
        if ((c == "CSR" || c == "CGS") && totaleDi("SLR", mese, anno)) {
            std::memcpy(importo, totale, LD);
            risolto = true;
            continue;
        }
        if (azzeraSenzaSettimane()) continue;
        if (rp && totaleDi(codice, meseChiave, annoChiave)) {
            std::memcpy(importo, totale, LD);
            risolto = true;
            continue;
        }
        azzeraSenzaSettimane();
    }
}

}  // namespace kal::filing
