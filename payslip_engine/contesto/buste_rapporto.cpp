#include "payslip_engine/contesto/buste_rapporto.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/codice_fine_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

// The months of the look-up: from `primoMese` of `primoAnno` to `ultimoMese` of `ultimoAnno`.
struct Finestra {
    int primoAnno, primoMese, ultimoAnno, ultimoMese;
};

// The twelve months ending with the payslip's month (month M of year Y): from M - 11 of Y, or
// 12 - |M - 11| of Y - 1 when that is below 1, to M of Y.
Finestra finestraDodiciMesi(int anno, int mese) {
    Finestra f{anno, mese - 11, anno, mese};
    if (f.primoMese < 1) {
        f.primoMese = 12 - std::abs(mese - 11);
        f.primoAnno = anno - 1;
    }
    if (f.ultimoMese < 1) {
        f.ultimoMese = 12 - std::abs(mese);
        f.ultimoAnno = anno - 1;
    }
    return f;
}

std::span<char> immagine(std::vector<char>& r, const isam::ArchivioAperto& a) {
    return {r.data(), static_cast<std::size_t>(a.lunghezzaRecord())};
}

std::vector<char> recordBuste(const isam::ArchivioAperto& a) {
    return std::vector<char>(
        std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
}

void chiave(std::vector<char>& r, int anno, int dipendente, int mese, char genere) {
    std::fill(r.begin(), r.end(), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, genere);
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
}

// The first base payslip of the window that records the end of the current employment, into
// `trovata`: its month, or 0.
// Two payslip records of one key: year, employee, month, kind and number.
bool stessaBusta(const char* a, const char* b) {
    for (const pds::Campo* c : {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_NUMERO})
        if (pds::intero(a, *c) != pds::intero(b, *c)) return false;
    return pds::lettera(a, bu::BU_GENERE) == pds::lettera(b, bu::BU_GENERE);
}

int cercaNellaFinestra(isam::ArchivioAperto& buste, const Finestra& f, int dipendente,
                       const char* anagrafica, std::vector<char>& trovata,
                       const char* esclusa = nullptr) {
    std::vector<char> r = recordBuste(buste);
    for (int anno = f.primoAnno; anno <= f.ultimoAnno; ++anno) {
        chiave(r, anno, dipendente, anno == f.primoAnno ? f.primoMese : 1, 'B');
        for (int rc = buste.leggiDaChiave(immagine(r, buste)); rc == 0;
             rc = buste.leggiSuccessivo(immagine(r, buste))) {
            const char* b = r.data();
            if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != anno ||
                pds::intero(b, bu::BU_DIPENDENTE) != dipendente)
                break;
            if (anno == f.ultimoAnno && pds::intero(b, bu::BU_MESE) > f.ultimoMese) break;
            if (pds::lettera(b, bu::BU_GENERE) != 'B') continue;
            if (esclusa != nullptr && stessaBusta(b, esclusa)) continue;
            if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(anagrafica, b) == 0) continue;
            trovata = r;
            return pds::intero(b, bu::BU_MESE);
        }
    }
    return 0;
}

// A deceased employee's payslip takes the termination data of the payslip that closed the
// employment, with its end-of-employment code derived again.
void riportaCessazione(char* busta, const char* trovata, const char* anagrafica,
                       const char* nuovoConguaglio) {
    if (pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE) != '5') return;
    for (const pds::Campo* c :
         {&bu::BU_CONGUAGLIO_CESSAZIONE, &bu::BU_DATA_CESSAZIONE, &bu::BU_TIPO_FINE_RAPPORTO})
        pds::copia(busta, trovata, *c);
    fnCodiceFineRapportoDaTipo(pds::posto(busta, bu::BU_TIPO_FINE_RAPPORTO),
                               pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE), anagrafica, busta,
                               nuovoConguaglio);
    pds::copia(busta, trovata, bu::BU_ASPI_FINE_RAPPORTO);
}

std::string percorsoAzienda(int azienda) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    return percorso;
}

}  // namespace

int fnMeseBustaLicenziamentoPrecedente(CalcoloBustaContext* ctx, int dipendente) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return -1;
    }
    char* busta = ctx->recordBusta;
    const Finestra f =
        finestraDodiciMesi(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    // A stored payslip computed again is not an earlier payslip of its own.
    const char* operazione = ctx->tipoOperazione;
    const bool ricostruzione = std::memcmp(operazione, "DIP\0", 4) == 0 ||
                               std::memcmp(operazione, "DIP2", 4) == 0 ||
                               std::memcmp(operazione, "DIP3", 4) == 0;
    std::vector<char> trovata;
    const int mese = cercaNellaFinestra(buste, f, dipendente, ctx->anagraficaDipendente, trovata,
                                        ricostruzione ? busta : nullptr);
    if (mese > 0)
        riportaCessazione(busta, trovata.data(), ctx->anagraficaDipendente,
                          ctx->datiNuovoConguaglio);
    return mese;
}

int fnBustaLicenziamentoAltraAzienda(int azienda, char* busta, const char* anagrafica,
                                     int dipendente, int* mese, int* anno, char* copia) {
    if (mese != nullptr) *mese = 0;
    if (busta == nullptr || anagrafica == nullptr) return 0;
    const std::string percorso = percorsoAzienda(azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio(percorso.c_str(), buste.errore());
        if (mese != nullptr) *mese = -1;
        return -1;
    }
    const Finestra f =
        finestraDodiciMesi(pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    std::vector<char> trovata;
    const int trovato = cercaNellaFinestra(buste, f, dipendente, anagrafica, trovata);
    if (trovato <= 0) return 0;
    // The new-adjustment data of the payslip in work give the contribution type of the code.
    std::vector<char> conguaglio(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
    const bool conConguaglio = labor::files::fnLAVAccessoDatiNuovoConguaglioW32(
                                   busta, conguaglio.data(), labor::files::MODO_LEGGI, 0) == 0;
    riportaCessazione(busta, trovata.data(), anagrafica,
                      conConguaglio ? conguaglio.data() : nullptr);
    if (mese != nullptr) *mese = trovato;
    if (anno != nullptr) *anno = pds::intero(trovata.data(), bu::BU_ANNO);
    if (copia != nullptr) std::memcpy(copia, trovata.data(), DIMENSIONE_RECORD);
    return trovato;
}

int fnEsisteBustaCessazioneRapporto(const char* anagrafica, int mese, int anno, char* copia) {
    if (anagrafica == nullptr) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return -1;
    }
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    std::vector<char> r = recordBuste(buste);
    for (int a = anno; a >= anno - 98; --a) {
        chiave(r, a, dipendente, 0, 'A');
        for (int rc = buste.leggiDaChiave(immagine(r, buste)); rc == 0;
             rc = buste.leggiSuccessivo(immagine(r, buste))) {
            const char* b = r.data();
            if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b, bu::BU_ANNO) != a ||
                pds::intero(b, bu::BU_DIPENDENTE) != dipendente)
                break;
            if (a == anno && pds::intero(b, bu::BU_MESE) > mese) break;
            const char genere = pds::lettera(b, bu::BU_GENERE);
            if (genere != 'A' && genere != 'B') continue;
            if (pds::data(b, bu::BU_DATA_ASSUNZIONE) != assunzione) continue;
            if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(anagrafica, b) == 0 &&
                pds::lettera(b, bu::BU_STATO_RAPPORTO) != '5')
                continue;
            if (copia != nullptr) std::memcpy(copia, b, DIMENSIONE_RECORD);
            return 1;
        }
    }
    return 0;
}

}  // namespace kal::payslip
