/*
 * Posts the "QV" items of a position's suspended months again in the current declaration, and
 * adjusts the "AC" suspension items of the declaration month. The row handler checks one
 * suspension row, sets the position number in the run parameters and hands the period to the
 * posting loop, which gathers a month's items from tele_da and passes them to the DM10 posting and
 * to the reconciliation. The adjustment is a separate entry that works on the declaration's
 * finished debit and credit totals. Both sides walk tele_da by the same key prefix of type, month,
 * year and position.
 */
#include "filing_engine/company_items/voci_sospensione_covid.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/company_items/totale_voci_qv.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/reconciliation/aggiungi_voce_tele_ril.hpp"
#include "filing_engine/reconciliation/voci_negative_tele_ril.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sospensione_covid.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace da = pds::tele_da;
namespace mt = pds::mtele;
namespace sc = pds::sospensione_covid;
namespace par = pds::parametri;

constexpr int LUNGHEZZA_CODICE = 4;
// Length of the leading key bytes that must stay equal during a walk; a record that differs within
// them belongs to another type, period or position.
constexpr int FINE_CHIAVE_PERIODO = 16;
// The reconciliation marker of the suspension items.
constexpr int MARCATORE_SOSPENSIONE = 255;
constexpr int SEGUITO = 3;

// Sets the run parameters' position integer for its lifetime.
class PosizioneParametri {
  public:
    PosizioneParametri(char* parametri, int numero) : parametri_(parametri) {
        // The field is saved as raw bytes, so whatever it held comes back unchanged, even if it
        // was not a valid integer.
        std::memcpy(salvata_, pds::posto(parametri, par::PAR_LAVORO_3), sizeof salvata_);
        pds::setIntero(parametri, par::PAR_LAVORO_3, numero);
    }
    // Restoring in the destructor covers every way out of the scope, an exception included.
    ~PosizioneParametri() {
        std::memcpy(pds::posto(parametri_, par::PAR_LAVORO_3), salvata_, sizeof salvata_);
    }
    // A copy would write the saved bytes back a second time, at a moment nobody expects.
    PosizioneParametri(const PosizioneParametri&) = delete;
    PosizioneParametri& operator=(const PosizioneParametri&) = delete;

  private:
    char* parametri_;
    char salvata_[par::PAR_LAVORO_3.lunghezza];
};

// Raw field copies without a terminator: the code is four characters and the amount a packed
// decimal, so neither may be used as a C string.
struct VoceQV {
    char codice[LUNGHEZZA_CODICE];
    char importo[campi::LUNGHEZZA_DECIMALE_CAMPO];
};

// The marked "QV" items with an amount of the month and position.
std::vector<VoceQV> vociMarcate(int azienda, int anno, int mese, const char* posizione) {
    // Returning copies lets the read handle go out of scope before the caller starts posting.
    std::vector<VoceQV> voci;
    const std::string percorso = percorsoArchivioLav(azienda, "tele_da");
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return voci;
    }
    // The bytes after the position stay NUL, so the start key sorts ahead of the position's
    // records and the walk begins at the first of them.
    std::vector<char> chiave(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setTesto(chiave.data(), da::DA_TIPO, "QV");
    pds::setIntero(chiave.data(), da::DA_MESE, mese);
    pds::setIntero(chiave.data(), da::DA_ANNO, anno);
    std::memcpy(pds::posto(chiave.data(), da::DA_POSIZIONE), posizione, da::DA_POSIZIONE.lunghezza);
    std::vector<char> r = chiave;
    for (int rc = archivio.leggiDaChiave(r);
         rc == 0 && std::memcmp(r.data(), chiave.data(), FINE_CHIAVE_PERIODO) == 0;
         rc = archivio.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), da::DA_QV_246) != "X" ||
            pds::dec(r.data(), da::DA_IMPORTO_QV).zero())
            continue;
        VoceQV v;
        std::memcpy(v.codice, pds::posto(r.data(), da::DA_CODICE_QV), sizeof v.codice);
        std::memcpy(v.importo, pds::posto(r.data(), da::DA_IMPORTO_QV), sizeof v.importo);
        voci.push_back(v);
    }
    return voci;
}

// The suspension items of the company section.
bool codiceSospensioneAC(const char* codice) {
    if (codice[0] != 'N') return false;
    int numero = 0;
    for (int i = 1; i < LUNGHEZZA_CODICE; ++i) {
        if (codice[i] < '0' || codice[i] > '9') return false;
        numero = numero * 10 + (codice[i] - '0');
    }
    return numero >= 966 && numero <= 980;
}

}  // namespace

void sbVociSospensioneCovid(char* parametri, const char* recordAzienda, char* recordDenuncia,
                            const char* atele, int meseDenuncia, int annoDenuncia, int meseInizio,
                            int annoInizio, int meseFine, int annoFine) {
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    // The declaration month itself must not be posted again. For a declaration of 3/2021 and an
    // end of 5/2021 the last month becomes 2/2021; for a declaration of 1/2021 the month falls to
    // 0 and turns into 12/2020.
    if (annoFine == annoDenuncia && meseFine >= meseDenuncia) {
        meseFine = meseDenuncia - 1;
        if (meseFine == 0) {
            meseFine = 12;
            --annoFine;
        }
    }
    const char* posizione = pds::posto(atele, pds::atele::AT_POSIZIONE);
    // Month and year advance together, so a period may cross a year end; a start later than the
    // end gives no pass at all.
    for (int anno = annoInizio, mese = meseInizio;
         anno < annoFine || (anno == annoFine && mese <= meseFine);) {
        for (const VoceQV& v : vociMarcate(azienda, anno, mese, posizione)) {
            VoceDM10 voce;
            // The initialisation comes first because it prepares the whole item; code and amount
            // are then laid over it.
            sbInizializzaVoceDM10(&voce, parametri, recordDenuncia);
            std::memcpy(voce.Codice, v.codice, LUNGHEZZA_CODICE);
            std::memcpy(voce.Importo, v.importo, sizeof voce.Importo);
            // The reconciliation takes the amount below, spread over the position's records.
            voce.AggiornaQuadratura = 0;
            fnPostaVoceDM10(&voce);
            // The copy adds the terminator that the four-byte code lacks and that the C string
            // argument below needs.
            const std::string codice(v.codice, LUNGHEZZA_CODICE);
            fnAggiungiVoceTeleRil(azienda, annoDenuncia, meseDenuncia, posizione,
                                  MARCATORE_SOSPENSIONE, codice.c_str(), v.importo, nullptr);
        }
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
}

int fnGestisciSospensioneCovid(const char* riga, int indice, void* contesto) {
    auto* c = static_cast<ContestoSospensioneCovid*>(contesto);
    // The context is tested before it is used, and a negative index is refused because it would
    // address bytes ahead of the row's month and year arrays.
    if (c == nullptr || pds::testo(riga, sc::SC_ATTIVA) != "S" || indice < 0) return SEGUITO;
    const int mese = pds::intero(c->recordDenuncia, mt::MT_MESE);
    const int anno = pds::intero(c->recordDenuncia, mt::MT_ANNO);
    if (pds::intero(riga, sc::SC_MESE_DENUNCIA, indice) != mese ||
        pds::intero(riga, sc::SC_ANNO_DENUNCIA, indice) != anno)
        return SEGUITO;
    // The guard needs a name: an unnamed temporary would restore the parameter at the end of this
    // statement, before the items are posted.
    PosizioneParametri guardia(c->parametri, c->numeroPosizione);
    sbVociSospensioneCovid(
        c->parametri, c->recordAzienda, c->recordDenuncia, c->atele, mese, anno,
        pds::intero(riga, sc::SC_MESE_INIZIO), pds::intero(riga, sc::SC_ANNO_INIZIO),
        pds::intero(riga, sc::SC_MESE_FINE), pds::intero(riga, sc::SC_ANNO_FINE));
    return SEGUITO;
}

// Keeps three amounts in step: the item in tele_da, the code's reconciliation over the workers'
// records, and the credit total. The total is worked on in a local value and stored at the end, so
// a return of -1 leaves `avere` as it was.
int fnRettificaVociACSospensioneCovid(const char* /*parametri*/, const char* recordAzienda,
                                      const char* recordDenuncia, char modo, char* dare,
                                      char* avere) {
    using core::Dec;
    constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    const int mese = pds::intero(recordDenuncia, mt::MT_MESE);
    const int anno = pds::intero(recordDenuncia, mt::MT_ANNO);
    const char* posizione = pds::posto(recordDenuncia, mt::MT_POSIZIONE);
    const bool conModo = modo != ' ' && modo != '\0' && modo != '0';
    Dec credito = Dec::carica(avere, LD);

    // Stays zero without a mode; the walk then still drops negative items and clears negative
    // shares, but moves no difference.
    Dec differenza;
    if (conModo) {
        char qv[LD];
        if (fnTotaleVociQV(nullptr, recordAzienda, recordDenuncia, qv, 1) != 0) return -1;
        // With debit 1000, credit 700 and unmarked items of 100 the difference is 200, which modes
        // 1 and 3 may add to an item. A negative result is what modes 1 and 2 may take off.
        differenza = Dec::carica(dare, LD) - credito - Dec::carica(qv, LD);
    }
    const bool aumenta = modo == '1' || modo == '3';
    const bool riduce = modo == '1' || modo == '2';

    const std::string percorso = percorsoArchivioLav(azienda, "tele_da");
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    std::vector<char> chiave(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setTesto(chiave.data(), da::DA_TIPO, "AC");
    pds::setIntero(chiave.data(), da::DA_MESE, mese);
    pds::setIntero(chiave.data(), da::DA_ANNO, anno);
    std::memcpy(pds::posto(chiave.data(), da::DA_POSIZIONE), posizione, da::DA_POSIZIONE.lunghezza);
    // The items are gathered first: the walk rewrites and deletes them.
    std::vector<std::vector<char>> voci;
    std::vector<char> r = chiave;
    for (int rc = archivio.leggiDaChiave(r);
         rc == 0 && std::memcmp(r.data(), chiave.data(), FINE_CHIAVE_PERIODO) == 0;
         rc = archivio.leggiSuccessivo(r))
        if (codiceSospensioneAC(pds::posto(r.data(), da::DA_CODICE_AC))) voci.push_back(r);

    int esito = 0;
    for (std::vector<char>& v : voci) {
        char* campoImporto = pds::posto(v.data(), da::DA_IMPORTO_AC);
        const std::string codice(pds::testo(v.data(), da::DA_CODICE_AC));
        const Dec importo = Dec::carica(campoImporto, LD);
        Dec nuovo = importo;
        const bool conDifferenza = !differenza.zero();
        if (importo.segno() < 0) {
            // Subtracting a negative amount raises the credit: an item of -30 turns a credit of
            // 100 into 130. The zero set next leads to the item's deletion below.
            credito -= importo;
            nuovo = Dec{};
        } else {
            // The code's negative shares leave the workers' records; its net amount stays.
            char totale[LD], negativi[LD];
            // This happens before the difference is applied, so that a new amount set further down
            // replaces the net amount written here.
            const int tolte = fnTogliVociNegativeTeleRil(codice.c_str(), azienda, anno, mese,
                                                         posizione, totale, negativi);
            if (tolte < 0)
                esito = 1;
            else if (!Dec::carica(negativi, LD).zero() &&
                     fnAggiornaRilSalBase(azienda, anno, mese, posizione, nullptr, 0,
                                          codice.c_str(), totale, 0) < 0)
                esito = 1;
            if (aumenta && differenza.segno() > 0) {
                // The first item that is not negative takes the whole difference; it is not shared
                // among several.
                nuovo = importo + differenza;
                credito += differenza;
                differenza = Dec{};
            } else if (riduce && differenza.segno() < 0) {
                // The smaller value keeps the item from going below zero. With a difference of
                // -80, an item of 50 drops to 0 and leaves -30, then an item of 70 drops to 40 and
                // the difference is used up.
                const Dec riduzione = std::min(-differenza, importo);
                nuovo = importo - riduzione;
                credito -= riduzione;
                differenza += riduzione;
            }
        }
        if (nuovo != importo) {
            nuovo.salva(campoImporto, LD);
            // An item that is no longer positive is not rewritten, since it is deleted below,
            // after its zero amount has gone into the reconciliation.
            if (nuovo.segno() > 0 && archivio.riscrivi(v) != 0) {
                mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", archivio.errore(),
                                     percorso);
                esito = 1;
            }
            char campo[LD];
            nuovo.salva(campo, LD);
            if (fnAggiornaRilSalBase(azienda, anno, mese, posizione, nullptr, 0, codice.c_str(),
                                     campo, 0) < 0)
                esito = 1;
            if (nuovo.segno() <= 0 && archivio.cancella(v) != 0) {
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", archivio.errore(),
                                     percorso);
                esito = 1;
            }
        }
        // The flag was taken before this item, so the walk stops only where a difference was
        // really consumed. When it was zero from the start, all the items are visited.
        if (conDifferenza && differenza.zero()) break;
    }
    // The total is stored even when the result is 1, because the walk carries on after a failed
    // item.
    credito.salva(avere, LD);
    return esito;
}

}  // namespace kal::filing
