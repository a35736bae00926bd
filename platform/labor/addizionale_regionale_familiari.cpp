#include "platform/labor/addizionale_regionale_familiari.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/detrfam_membri.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::labor {

namespace {

namespace ar = pds::addreg;
namespace df = pds::detrfam;
using core::Dec;

constexpr int STILE_DOMANDA_DISABILI = 72;
// A limit of members that means "any number".
constexpr int SENZA_LIMITE = 999;

Dec percento(Dec importo, Dec aliquota) {
    return Dec::dividi(importo * aliquota, Dec::daIntero(100));
}

int annoDi(int32_t data) {
    return data > 0 ? core::dataDaNumero(data).anno : 0;
}

// Walks the worker's members of the master's family year in "detrfam" of the current folder:
// `visita` receives each member not passed over by the regional deductions (136 not "N") and the
// months (0 to 12) that count for it; it answers 2 to stop. False when the archive cannot be read.
template <typename Visita>
bool scorriFamiliari(const FamigliaAddReg& famiglia, const char* tabella, Visita visita) {
    if (famiglia.detrazioniFamiliari == 'N') return true;
    int handle = -1;
    std::vector<char> r(static_cast<std::size_t>(df::tracciato.lunghezza), 0);
    const int anno = famiglia.anno;
    const int dipendente = famiglia.lavoratore;
    const int annoTabella = pds::intero(tabella, ar::AR_ANNO);
    bool primo = true;
    for (;;) {
        const int esito = fnLeggiDetrfamSuccessivo("detrfam", &handle, anno, dipendente, r.data());
        if (esito < 0) {
            if (primo && famiglia.errore != nullptr) {
                const std::string testo =
                    fmt::format("Errore <{}> in apertura archivio: detrfam", isam::get_iserrno());
                famiglia.errore(99, testo.c_str());
            }
            return false;
        }
        primo = false;
        if (esito == 0) break;
        if (pds::lettera(r.data(), df::DF_STATO) == 'N') continue;
        int mesi = 12;
        const char parentela = pds::lettera(r.data(), df::DF_PARENTELA);
        const int32_t nascita = pds::intero(r.data(), df::DF_DATA_NASCITA);
        // Region 15 counts a child only while he is under 19 in the table's year.
        if (pds::intero(tabella, ar::AR_REGIONE) == 15 && nascita > 0 &&
            (parentela == 'P' || parentela == 'F')) {
            const int eta = annoTabella - annoDi(nascita);
            if (eta >= 19)
                mesi = 0;
            else if (eta == 18)
                mesi = core::dataDaNumero(nascita).mese - 1;
        }
        if (visita(r.data(), mesi) == 2) break;
    }
    if (handle >= 0) isam::isamcl(handle);
    return true;
}

// Rounded to the currency of the table (its key letter: 'E' euro, else lire).
Dec arrotondato(Dec v, const char* tabella) {
    char b[7];
    v.salva(b, 7);
    svc4::fnArrotondLire_EuroW32(b, 0, pds::lettera(tabella, ar::AR_VALUTA) == 'E' ? 1 : 0);
    return Dec::carica(b, 7);
}

// The members' deductions: a twelfth of `annuo` for every month in which an accepted member is
// a dependant, times the member's percentage when it is set.
template <typename Accetta>
Dec detrazioneFamiliari(const FamigliaAddReg& famiglia, const char* tabella, Dec annuo,
                        Accetta accetta) {
    const Dec mensile = Dec::dividi(annuo, Dec::daIntero(12));
    Dec totale;
    scorriFamiliari(famiglia, tabella, [&](const char* f, int mesi) {
        const int esito = accetta(f);
        if (esito == 2 || esito == 3) return esito;
        const Dec percentuale = pds::dec(f, df::DF_PERCENTUALE);
        for (int m = 0; m < mesi; ++m) {
            if (pds::lettera(f, df::DF_MESI, m) == 'N') continue;
            totale += percentuale.zero() ? mensile : percento(mensile, percentuale);
        }
        return 1;
    });
    return totale;
}

// The monthly deduction by number of members: the months in which the accepted members with a
// percentage are at least the table's threshold, each worth a twelfth of `annuo` at the first
// percentage met.
template <typename Accetta>
Dec detrazioneMensileFamiliari(const FamigliaAddReg& famiglia, const char* tabella, Dec annuo,
                               Accetta accetta) {
    const Dec mensile = Dec::dividi(annuo, Dec::daIntero(12));
    int perMese[12] = {};
    Dec percentuale;
    bool trovata = false;
    scorriFamiliari(famiglia, tabella, [&](const char* f, int mesi) {
        const int esito = accetta(f);
        if (esito == 2 || esito == 3) return esito;
        const Dec p = pds::dec(f, df::DF_PERCENTUALE);
        if (p.zero()) return 1;
        if (!trovata) percentuale = p;
        trovata = true;
        for (int m = 0; m < mesi; ++m)
            if (pds::lettera(f, df::DF_MESI, m) != 'N') ++perMese[m];
        return 1;
    });
    if (!trovata) return Dec{};
    const int soglia = pds::intero(tabella, ar::AR_SOGLIA_FAMILIARI);
    int mesi = 0;
    for (int n : perMese)
        if (n > 0 && n >= soglia) ++mesi;
    return arrotondato(percento(mensile, percentuale) * Dec::daIntero(mesi), tabella);
}

void togli(Dec& addizionale, Dec detrazione) {
    addizionale -= detrazione;
    if (addizionale < Dec{}) addizionale = Dec{};
}

}  // namespace

void sbSpostaScaglioniAddReg(int anno, char* tabella, int familiari) {
    const Dec aumento = pds::dec(tabella, ar::AR_AUMENTO_FASCE);
    if (anno <= 2016 || aumento.zero() ||
        familiari < pds::intero(tabella, ar::AR_FAMILIARI_AUMENTO))
        return;
    for (int i = 0; i < 10; ++i) {
        const Dec a = pds::dec(tabella, ar::AR_FASCIA_A, i);
        if (a.zero()) break;
        Dec da = pds::dec(tabella, ar::AR_FASCIA_DA, i);
        if (i > 0) da += aumento;
        pds::setDec(tabella, ar::AR_FASCIA_DA, da, i);
        pds::setDec(tabella, ar::AR_FASCIA_A, a + aumento, i);
        pds::setDec(tabella, ar::AR_AMPIEZZA, a + aumento - da, i);
    }
}

bool sbTabellaAddRegDisabili(char* tabella, int32_t* risposta, DomandaAddReg domanda) {
    isam::ArchivioAperto addreg("/usr/base/addreg", 'r', 'm');
    if (!addreg) return false;
    std::vector<char> variante(static_cast<std::size_t>(ar::tracciato.lunghezza), 0);
    pds::copia(variante.data(), tabella, ar::AR_VALUTA);
    pds::copia(variante.data(), tabella, ar::AR_REGIONE);
    pds::copia(variante.data(), tabella, ar::AR_ANNO);
    pds::setIntero(variante.data(), ar::AR_TIPO, 2);
    if (addreg.leggiEsatto(variante) != 0) return false;
    if (*risposta == 'N') return false;
    if (*risposta != 'S') {
        const int r = domanda(
            0, 0, 0, STILE_DOMANDA_DISABILI,
            "La regione associata all'anagrafica del dipendente per il calcolo della relativa "
            "addizionale, prevede aliquote pi\xf9 favorevoli per i lavoratori disabili.\nSi "
            "desidera applicare tale tipologia di calcolo?");
        *risposta = r == 0 ? 'S' : 'N';
        if (r != 0) return false;
    }
    std::memcpy(tabella, variante.data(), variante.size());
    return true;
}

int fnFigliNatiNellAnno(const FamigliaAddReg& famiglia, const char* tabella, int anno) {
    int nati = 0;
    scorriFamiliari(famiglia, tabella, [&](const char* f, int) {
        const char p = pds::lettera(f, df::DF_PARENTELA);
        if ((p == 'P' || p == 'F') && annoDi(pds::intero(f, df::DF_DATA_NASCITA)) == anno) ++nati;
        return 1;
    });
    return nati;
}

void sbDetrazioniAddReg(int anno, const FamigliaAddReg& famiglia, const char* tabella, Dec reddito,
                        Dec& addizionale, int familiari, int altri, Dec limite) {
    if (anno <= 2016) return;
    const int regione = pds::intero(tabella, ar::AR_REGIONE);
    const Dec ridotta = pds::dec(tabella, ar::AR_ALIQUOTA_RIDOTTA);
    // 1. The reduced rate of low incomes, its limit raised per dependant when the table says so.
    if (!limite.zero()) {
        const int numero = pds::intero(tabella, ar::AR_NUMERO_AUMENTO_LIMITE);
        if (numero != 0 && limite == pds::dec(tabella, ar::AR_LIMITE_ALIQUOTA_RIDOTTA)) {
            if (familiari >= numero) {
                limite += pds::dec(tabella, ar::AR_AUMENTO_LIMITE) * Dec::daIntero(familiari);
                if (regione == 9 && reddito <= limite) addizionale = percento(reddito, ridotta);
            }
            if (regione != 9 && reddito <= limite) addizionale = percento(reddito, ridotta);
        } else if (reddito <= limite) {
            addizionale = percento(reddito, ridotta);
        }
    }
    const Dec speciale = pds::dec(tabella, ar::AR_ALIQUOTA_SPECIALE);
    const Dec detrazioneSpeciale = pds::dec(tabella, ar::AR_DETRAZIONE_SPECIALE);
    const Dec tetto = pds::dec(tabella, ar::AR_TETTO_SPECIALE);
    const char gruppo = pds::lettera(tabella, ar::AR_GRUPPO_SPECIALE);
    // 2. The deduction for dependent children.
    const Dec perFiglio = pds::dec(tabella, ar::AR_DETRAZIONE_FIGLI);
    const Dec limiteFigli = pds::dec(tabella, ar::AR_LIMITE_DETRAZIONE_FIGLI);
    const int soglia = pds::intero(tabella, ar::AR_SOGLIA_FAMILIARI);
    const int massimo = pds::intero(tabella, ar::AR_LIMITE_FAMILIARI);
    if (familiari > 0 && !perFiglio.zero() && !limiteFigli.zero() && familiari >= soglia &&
        (familiari >= massimo || massimo == SENZA_LIMITE) && reddito <= limiteFigli) {
        int contati = 0;
        auto accetta = [&](const char* f) {
            const char p = pds::lettera(f, df::DF_PARENTELA);
            if (p != 'P' && p != 'F') return 3;
            ++contati;
            if (massimo != SENZA_LIMITE && contati < massimo) return 3;
            if (pds::lettera(f, df::DF_FLAG_148) == 'S' && gruppo == 'F' &&
                !((speciale.zero() && detrazioneSpeciale.zero()) || reddito > tetto))
                return 3;
            return 1;
        };
        togli(addizionale, massimo == SENZA_LIMITE
                               ? detrazioneMensileFamiliari(famiglia, tabella, perFiglio, accetta)
                               : detrazioneFamiliari(famiglia, tabella, perFiglio, accetta));
    }
    if (familiari == 0 && altri == 0) return;
    // 3. to 6. The members with the table's special condition.
    if (!tetto.zero() && reddito > tetto) return;
    int speciali = 0;
    scorriFamiliari(famiglia, tabella, [&](const char* f, int) {
        if (pds::lettera(f, df::DF_FLAG_148) == 'S') ++speciali;
        return 1;
    });
    if (speciali > 0 && !speciale.zero()) addizionale = percento(reddito, speciale);
    if (regione == 14 && familiari < soglia) return;
    if (!detrazioneSpeciale.zero()) {
        togli(addizionale,
              detrazioneFamiliari(famiglia, tabella, detrazioneSpeciale, [&](const char* f) {
                  if (pds::lettera(f, df::DF_FLAG_148) != 'S') return 3;
                  const char p = pds::lettera(f, df::DF_PARENTELA);
                  if (gruppo == 'F' && p != 'P' && p != 'F') return 3;
                  if (gruppo == 'A' && p != 'C' && p != 'A') return 3;
                  return 1;
              }));
    }
}

int fnSottoQuarantacinqueAnni(int regioneResidenza, int regioneFiscale, int32_t nascita, int anno) {
    if (regioneResidenza == regioneFiscale) return 0;
    // On 31 December every birthday of the year is past: the age is the difference of the years.
    return anno - annoDi(nascita) < 45 ? 1 : 0;
}

}  // namespace kal::labor
