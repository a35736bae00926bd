#include "payslip_engine/testata/scadenze_dipendente.hpp"

#include "payslip_engine/testata/periodo_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/scadip.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace nu = pds::numerica;
namespace sd = pds::scadip;
namespace tq = pds::tabqu;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr int LUNGHEZZA = sd::tracciato.lunghezza;
constexpr int LUNGHEZZA_DIPENDENTE = labor::files::LUNGHEZZA_RECORD_DIPENDENTE;
constexpr int LUNGHEZZA_CONFRONTO_DESCRIZIONE = 30;

const char* const DESCRIZIONI_APPRENDISTA[] = {
    "Apprendista 1^ livello 2^ anno", "Apprendista 1^ livello 3^ anno",
    "Apprendista 2^ livello 2^ anno", "Apprendista 2^ livello 3^ anno"};

std::string percorsoScadip(const char* ditta) {
    char percorso[48];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%.4d/scadip",
                  pds::intero(ditta, dt::DT_DITTA));
    return percorso;
}

bool inAttesa(const char* scadenza) {
    return pds::intero(scadenza, sd::SD_BUSTA_ANNO) == 0 ||
           pds::intero(scadenza, sd::SD_BUSTA_MESE) == 0;
}

// The payslip's key ('B', year, employee, month, kind, number) as the deadline stores it.
std::string chiaveBusta(const char* busta) {
    std::vector<char> k(static_cast<std::size_t>(bu::tracciato.lunghezza), 0);
    pds::setLettera(k.data(), bu::BU_TIPO, 'B');
    for (const pds::Campo* c :
         {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
        pds::copia(k.data(), busta, *c);
    return std::string(k.data(), sd::SD_CHIAVE_BUSTA.lunghezza);
}

bool leggiQualifica(int codice, char* record) {
    std::memset(record, 0, static_cast<std::size_t>(tq::tracciato.lunghezza));
    return codice != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(codice, 1, '2', ARCHIVIO_TABQU, record, 1) == 1;
}

// The changed field a deadline names in a 2,048-byte employee record; false when it does not
// lie inside the record or inside the deadline's 50-byte values (the deadline is then passed
// over rather than let write outside the record).
bool campoScadenza(const char* scadenza, pds::Campo* campo) {
    const int offset = pds::intero(scadenza, sd::SD_OFFSET_CAMPO);
    const int lunghezza = pds::intero(scadenza, sd::SD_LUNGHEZZA_CAMPO);
    if (offset < 0 || lunghezza <= 0 || lunghezza > sd::SD_NUOVO_VALORE.lunghezza ||
        offset + lunghezza > LUNGHEZZA_DIPENDENTE)
        return false;
    *campo = pds::Campo{"SD_CAMPO_VARIATO", static_cast<uint16_t>(offset),
                        static_cast<uint16_t>(lunghezza), pds::TipoCampo::Testo, 0};
    return true;
}

// The records a deadline changes, read once, written back when changed.
struct RecordDipendente {
    char* anagrafica;
    std::vector<char> supplementari = std::vector<char>(LUNGHEZZA_DIPENDENTE, 0);
    std::vector<char> numerica = std::vector<char>(LUNGHEZZA_DIPENDENTE, 0);
    bool anagraficaCambiata = false, supplementariCambiati = false, numericaCambiata = false;

    bool leggi() {
        const int anno = pds::intero(anagrafica, dip::DIP_ANNO);
        const int numero = pds::intero(anagrafica, dip::DIP_NUMERO);
        return labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, numero,
                                                               labor::files::MODO_LEGGI, 1) == 0 &&
               labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                   supplementari.data(), anno, numero, labor::files::MODO_LEGGI, 1) == 0;
    }
    // The record of the layout the deadline names, or null for a layout of no employee record.
    char* record(const char* scadenza, bool* cambiato) {
        const std::string_view t = pds::testo(scadenza, sd::SD_TRACCIATO);
        if (t == "PAGDIPA2") return (*cambiato = true, anagraficaCambiata = true, anagrafica);
        if (t == "PAGDIPA3")
            return (*cambiato = true, supplementariCambiati = true, supplementari.data());
        if (t == "PAGDIPN2") return (*cambiato = true, numericaCambiata = true, numerica.data());
        return nullptr;
    }
    void scrivi(CalcoloBustaContext* ctx) {
        const int anno = pds::intero(anagrafica, dip::DIP_ANNO);
        const int numero = pds::intero(anagrafica, dip::DIP_NUMERO);
        if (anagraficaCambiata) fnAggiornaAnagraficaDipendente(ctx, anagrafica, 1);
        if (supplementariCambiati)
            labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                supplementari.data(), anno, numero, labor::files::MODO_SCRIVI, 1);
        if (numericaCambiata)
            labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, numero,
                                                            labor::files::MODO_SCRIVI, 1);
    }
};

bool tipoOrario(const char* qualifica) {
    return pds::inizia(qualifica, tq::TQ_70, "O2") || pds::inizia(qualifica, tq::TQ_70, "I2");
}

void erroreRiscrittura(int errore, const std::string& percorso, const char* fase) {
    char testo[160];
    std::snprintf(testo, sizeof testo, "Errore <%d> in scrittura file: %s [%s]", errore,
                  percorso.c_str(), fase);
    sbErroreBusta(99, testo);
}

// The date of the history entry a qualification deadline leaves: the day before the deadline,
// moved forward by the extension days for the apprentice-level deadlines, whose date the search
// moves the same way. Carry-forward and restore use this one date, so that the restore finds the
// entry the carry-forward made.
int32_t dataStorico(const char* scadenza, int giorni) {
    return pds::data(scadenza, sd::SD_DATA) - 1 + (descrizioneApprendista(scadenza) ? giorni : 0);
}

void applica(CalcoloBustaContext* ctx, const char* busta, RecordDipendente& r, char* s,
             int giorni) {
    char* a = r.anagrafica;
    const int offset = pds::intero(s, sd::SD_OFFSET_CAMPO);
    const bool anagrafica = pds::testo(s, sd::SD_TRACCIATO) == "PAGDIPA2";
    std::vector<char> qualifica(static_cast<std::size_t>(tq::tracciato.lunghezza), 0);
    if (anagrafica && offset == dip::DIP_DATA_QUALIFICA.offset) {
        pds::setData(s, sd::SD_VECCHIA_DATA, pds::data(a, dip::DIP_DATA_QUALIFICA));
        pds::setIntero(s, sd::SD_VECCHIO_PROGRESSIVO, pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO));
        pds::setData(a, dip::DIP_DATA_QUALIFICA, pds::data(s, sd::SD_NUOVA_DATA));
        pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO, pds::intero(s, sd::SD_NUOVO_PROGRESSIVO));
        r.anagraficaCambiata = true;
    } else if (anagrafica && offset == dip::DIP_QUALIFICA.offset) {
        if (leggiQualifica(pds::intero(a, dip::DIP_QUALIFICA), qualifica.data()))
            sbAggiornaStoricoQualifiche(a, qualifica.data(), dataStorico(s, giorni), nullptr, 0, 0);
        const int nuova = pds::intero(s, sd::SD_NUOVA_QUALIFICA);
        const bool trovata = leggiQualifica(nuova, qualifica.data());
        if (pds::lettera(a, dip::DIP_TIPO_PAGA_ORARIA) != 'H' && trovata &&
            tipoOrario(qualifica.data())) {
            pds::setLettera(s, sd::SD_VECCHIO_TIPO_PAGA,
                            pds::lettera(a, dip::DIP_TIPO_PAGA_ORARIA));
            pds::setLettera(a, dip::DIP_TIPO_PAGA_ORARIA, 'H');
        }
        pds::setIntero(s, sd::SD_VECCHIA_QUALIFICA, pds::intero(a, dip::DIP_QUALIFICA));
        pds::setIntero(a, dip::DIP_QUALIFICA, nuova);
        if (trovata) {
            pds::setTesto(a, dip::DIP_TIPO_QUALIFICA, pds::testo(qualifica.data(), tq::TQ_70));
            pds::setTesto(r.supplementari.data(), da::DA_CODICE_TIPO_LAVORATORE,
                          pds::testo(qualifica.data(), tq::TQ_CLASSE));
            r.supplementariCambiati = true;
        }
        r.anagraficaCambiata = true;
    } else if (anagrafica && offset == dip::DIP_FLAG_PART_TIME.offset) {
        pds::setLettera(s, sd::SD_VECCHIO_VALORE, pds::lettera(a, dip::DIP_FLAG_PART_TIME));
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, pds::lettera(s, sd::SD_NUOVO_VALORE));
        if (pds::lettera(a, dip::DIP_TIPO_PAGA_ORARIA) != 'H') {
            pds::setLettera(s, sd::SD_VECCHIO_TIPO_PAGA_1452,
                            pds::lettera(a, dip::DIP_TIPO_PAGA_ORARIA));
            pds::setLettera(a, dip::DIP_TIPO_PAGA_ORARIA, 'H');
        }
        r.anagraficaCambiata = true;
    } else {
        pds::Campo campo{};
        bool cambiato = false;
        char* destinazione = r.record(s, &cambiato);
        if (destinazione != nullptr && campoScadenza(s, &campo)) {
            std::memcpy(pds::posto(s, sd::SD_VECCHIO_VALORE), pds::posto(destinazione, campo),
                        campo.lunghezza);
            std::memcpy(pds::posto(destinazione, campo), pds::posto(s, sd::SD_NUOVO_VALORE),
                        campo.lunghezza);
        }
    }
    (void)ctx;
    pds::setTesto(s, sd::SD_CHIAVE_BUSTA, chiaveBusta(busta));
}

void ripristina(const char* busta, RecordDipendente& r, char* s) {
    char* a = r.anagrafica;
    const int offset = pds::intero(s, sd::SD_OFFSET_CAMPO);
    const bool anagrafica = pds::testo(s, sd::SD_TRACCIATO) == "PAGDIPA2";
    auto tipoSalvato = [](char c) { return c == 'G' || c == 'M'; };
    if (anagrafica && offset == dip::DIP_DATA_QUALIFICA.offset) {
        pds::setData(a, dip::DIP_DATA_QUALIFICA, pds::data(s, sd::SD_VECCHIA_DATA));
        pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO, pds::intero(s, sd::SD_VECCHIO_PROGRESSIVO));
        r.anagraficaCambiata = true;
    } else if (anagrafica && offset == dip::DIP_QUALIFICA.offset) {
        const int vecchia = pds::intero(s, sd::SD_VECCHIA_QUALIFICA);
        pds::setIntero(a, dip::DIP_QUALIFICA, vecchia);
        std::vector<char> qualifica(static_cast<std::size_t>(tq::tracciato.lunghezza), 0);
        if (leggiQualifica(vecchia, qualifica.data())) {
            sbAggiornaStoricoQualifiche(a, qualifica.data(),
                                        dataStorico(s, fnGiorniSospensioneApprendistato(a, busta)),
                                        nullptr, 0, 1);
            // The kind of the restored qualification goes back with it, as the carry-forward
            // set the kind of the new one: a code and a kind of two qualifications would mislead
            // every reader of the kind.
            pds::setTesto(a, dip::DIP_TIPO_QUALIFICA, pds::testo(qualifica.data(), tq::TQ_70));
            pds::setTesto(r.supplementari.data(), da::DA_CODICE_TIPO_LAVORATORE,
                          pds::testo(qualifica.data(), tq::TQ_CLASSE));
            r.supplementariCambiati = true;
        }
        if (tipoSalvato(pds::lettera(s, sd::SD_VECCHIO_TIPO_PAGA)))
            pds::setLettera(a, dip::DIP_TIPO_PAGA_ORARIA,
                            pds::lettera(s, sd::SD_VECCHIO_TIPO_PAGA));
        r.anagraficaCambiata = true;
    } else if (anagrafica && offset == dip::DIP_FLAG_PART_TIME.offset) {
        pds::setLettera(a, dip::DIP_FLAG_PART_TIME, pds::lettera(s, sd::SD_VECCHIO_VALORE));
        if (tipoSalvato(pds::lettera(s, sd::SD_VECCHIO_TIPO_PAGA_1452)))
            pds::setLettera(a, dip::DIP_TIPO_PAGA_ORARIA,
                            pds::lettera(s, sd::SD_VECCHIO_TIPO_PAGA_1452));
        r.anagraficaCambiata = true;
    } else {
        // The supplementary data are put back as well: the carry-forward saved their old value,
        // and a deadline made pending again must not leave its change behind.
        pds::Campo campo{};
        bool cambiato = false;
        char* destinazione = r.record(s, &cambiato);
        if (destinazione != nullptr && campoScadenza(s, &campo))
            std::memcpy(pds::posto(destinazione, campo), pds::posto(s, sd::SD_VECCHIO_VALORE),
                        campo.lunghezza);
    }
    pds::setTesto(s, sd::SD_VECCHIO_VALORE, "");
    pds::setTesto(s, sd::SD_CHIAVE_BUSTA, std::string(sd::SD_CHIAVE_BUSTA.lunghezza, '\0'));
}

}  // namespace

bool descrizioneApprendista(const char* scadenza) {
    const std::string_view d = pds::testo(scadenza, sd::SD_DESCRIZIONE);
    for (const char* a : DESCRIZIONI_APPRENDISTA)
        if (d.substr(0, LUNGHEZZA_CONFRONTO_DESCRIZIONE) ==
            std::string_view(a).substr(0, LUNGHEZZA_CONFRONTO_DESCRIZIONE))
            return true;
    return false;
}

int fnGiorniSospensioneApprendistato(const char* anagrafica, const char* busta) {
    int giorni = 0;
    std::vector<char> scheda(LUNGHEZZA_DIPENDENTE, 0);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), labor::files::MODO_LEGGI, 1) == 0)
        giorni = pds::intero(scheda.data(), nu::NU_SOSPENSIONE_APPRENDISTATO) +
                 pds::intero(scheda.data(), nu::NU_SOSPENSIONE_APPRENDISTATO_2);
    if (busta == nullptr) return giorni;
    // The payslips of the month that come before this one carry the days of their own periods.
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), -1,
        [](char* altra, void* dati) {
            *static_cast<int*>(dati) +=
                pds::intero(altra, bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO) +
                pds::intero(altra, bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO_2);
            return 1;
        },
        &giorni);
    return giorni;
}

int fnCercaScadenzeDipendente(const char* busta, const char* ditta, char* scadenza, int giorni) {
    isam::ArchivioAperto archivio(percorsoScadip(ditta), 'r', 'm');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA ||
        archivio.selezionaChiave(sd::CHIAVE_DATA) != 0)
        return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    std::vector<char> record(LUNGHEZZA, 0), tenuta(LUNGHEZZA, 0);
    pds::setTesto(record.data(), sd::SD_TIPO, "A");
    pds::setTesto(record.data(), sd::SD_GENERE, "P");
    pds::setIntero(record.data(), sd::SD_ANNO, anno);
    pds::setIntero(record.data(), sd::SD_DIPENDENTE, dipendente);
    pds::setIntero(record.data(), sd::SD_PROGRESSIVO, -32768);
    pds::setData(record.data(), sd::SD_DATA, inizio - giorni);
    int conteggio = 0;
    int32_t dataTrovata = 0;
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        char* r = record.data();
        if (pds::lettera(r, sd::SD_TIPO) != 'A' || pds::lettera(r, sd::SD_GENERE) != 'P' ||
            pds::intero(r, sd::SD_ANNO) != anno || pds::intero(r, sd::SD_DIPENDENTE) != dipendente)
            break;
        if (giorni != 0 && descrizioneApprendista(r))
            pds::setData(r, sd::SD_DATA, pds::data(r, sd::SD_DATA) + giorni);
        const int32_t data = pds::data(r, sd::SD_DATA);
        if (data > fine || (dataTrovata != 0 && data > dataTrovata)) break;
        // A deadline that, even moved, lies before the period belongs to an earlier payslip.
        if (data < inizio || !inAttesa(r)) continue;
        const std::string_view descrizione = pds::testo(r, sd::SD_DESCRIZIONE);
        const std::string_view precedente = pds::testo(tenuta.data(), sd::SD_DESCRIZIONE);
        if (conteggio == 0 || descrizione != precedente) ++conteggio;
        dataTrovata = data;
        tenuta = record;
    }
    if (conteggio > 0) std::memcpy(scadenza, tenuta.data(), tenuta.size());
    return conteggio;
}

void sbRiportoScadenzeDipendente(CalcoloBustaContext* ctx, const char* busta, char* anagrafica,
                                 const char* ditta, const char* scadenza, int giorni) {
    RecordDipendente r{anagrafica};
    if (!r.leggi()) return;
    const std::string percorso = percorsoScadip(ditta);
    {
        isam::ArchivioAperto archivio(percorso, 'u', 'm');
        if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA ||
            archivio.selezionaChiave(sd::CHIAVE_DATA) != 0)
            return;
        const int anno = pds::intero(scadenza, sd::SD_ANNO);
        const int dipendente = pds::intero(scadenza, sd::SD_DIPENDENTE);
        const int32_t data = pds::data(scadenza, sd::SD_DATA);
        std::vector<char> record(LUNGHEZZA, 0);
        pds::setTesto(record.data(), sd::SD_TIPO, "A");
        pds::setTesto(record.data(), sd::SD_GENERE, "P");
        pds::setIntero(record.data(), sd::SD_ANNO, anno);
        pds::setIntero(record.data(), sd::SD_DIPENDENTE, dipendente);
        pds::setData(record.data(), sd::SD_DATA, data);
        pds::setIntero(record.data(), sd::SD_PROGRESSIVO, -32768);
        std::vector<std::vector<char>> daApplicare;
        for (int rc = archivio.leggiDaChiave(record); rc == 0;
             rc = archivio.leggiSuccessivo(record)) {
            const char* s = record.data();
            if (pds::lettera(s, sd::SD_TIPO) != 'A' || pds::lettera(s, sd::SD_GENERE) != 'P' ||
                pds::intero(s, sd::SD_ANNO) != anno ||
                pds::intero(s, sd::SD_DIPENDENTE) != dipendente ||
                pds::data(s, sd::SD_DATA) != data)
                break;
            if (inAttesa(s)) daApplicare.push_back(record);
        }
        for (std::vector<char>& s : daApplicare) {
            applica(ctx, busta, r, s.data(), giorni);
            if (archivio.selezionaChiave(0) != 0) break;
            const int rc = archivio.riscrivi(s);
            if (rc != 0) {
                erroreRiscrittura(rc, percorso, "RIPORTO");
                break;
            }
        }
    }
    r.scrivi(ctx);
}

void sbRipristinoScadenzeDipendente(CalcoloBustaContext* ctx, const char* busta, char* anagrafica,
                                    const char* ditta) {
    RecordDipendente r{anagrafica};
    if (!r.leggi()) return;
    const std::string percorso = percorsoScadip(ditta);
    {
        isam::ArchivioAperto archivio(percorso, 'u', 'm');
        if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA ||
            archivio.selezionaChiave(sd::CHIAVE_BUSTA) != 0)
            return;
        const int anno = pds::intero(busta, bu::BU_ANNO);
        const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
        const std::string chiave = chiaveBusta(busta);
        std::vector<char> record(LUNGHEZZA, 0);
        pds::setTesto(record.data(), sd::SD_TIPO, "A");
        pds::setTesto(record.data(), sd::SD_GENERE, "P");
        pds::setIntero(record.data(), sd::SD_ANNO, anno);
        pds::setIntero(record.data(), sd::SD_DIPENDENTE, dipendente);
        pds::setTesto(record.data(), sd::SD_CHIAVE_BUSTA, chiave);
        pds::setIntero(record.data(), sd::SD_PROGRESSIVO, -32768);
        std::vector<std::vector<char>> daRipristinare;
        for (int rc = archivio.leggiDaChiave(record); rc == 0;
             rc = archivio.leggiSuccessivo(record)) {
            const char* s = record.data();
            if (pds::lettera(s, sd::SD_TIPO) != 'A' || pds::lettera(s, sd::SD_GENERE) != 'P' ||
                pds::intero(s, sd::SD_ANNO) != anno ||
                pds::intero(s, sd::SD_DIPENDENTE) != dipendente ||
                pds::testo(s, sd::SD_CHIAVE_BUSTA) != chiave)
                break;
            daRipristinare.push_back(record);
        }
        for (std::vector<char>& s : daRipristinare) {
            ripristina(busta, r, s.data());
            if (archivio.selezionaChiave(0) != 0) break;
            const int rc = archivio.riscrivi(s);
            if (rc != 0) {
                erroreRiscrittura(rc, percorso, "RIPRISTINO");
                break;
            }
        }
    }
    r.scrivi(ctx);
}

}  // namespace kal::payslip
