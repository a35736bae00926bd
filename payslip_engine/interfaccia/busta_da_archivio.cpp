#include "payslip_engine/interfaccia/busta_da_archivio.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/contesto/codice_fine_rapporto.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/nuova_busta.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;

static_assert(LUNGHEZZA_BUSTA_VUOTA <= DIMENSIONE_RECORD_VUOTO &&
              LUNGHEZZA_ALTRI_DATI_VUOTI <= DIMENSIONE_RECORD_VUOTO &&
              LUNGHEZZA_BUSTA_VUOTA <= host::DIMENSIONE_SLOT &&
              LUNGHEZZA_ALTRI_DATI_VUOTI <= host::DIMENSIONE_SLOT);

bool tipoE(const CalcoloBustaContext* ctx, const char* tipo) {
    return std::memcmp(ctx->tipoOperazione, tipo, 4) == 0;
}

bool vuoto(char c) { return c == ' ' || c == '\0'; }

// A record image of the archive's length, at least a whole record of the engine.
std::vector<char> recordDi(const isam::ArchivioAperto& a) {
    return std::vector<char>(
        std::max<std::size_t>(static_cast<std::size_t>(a.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
}
std::span<char> immagine(std::vector<char>& r, const isam::ArchivioAperto& a) {
    return {r.data(), static_cast<std::size_t>(a.lunghezzaRecord())};
}

// The employee's current master record, read again by its key. False (with the message when the
// archive cannot be opened) when it cannot be had.
bool leggiAnagrafica(CalcoloBustaContext* ctx) {
    isam::ArchivioAperto archivio("dip", 'r', 'm');
    if (!archivio) {
        sbErroreAperturaArchivio("dip", archivio.errore());
        return false;
    }
    std::vector<char> r = recordDi(archivio);
    for (const pds::Campo* c : {&dip::DIP_TIPO, &dip::DIP_NUMERO, &dip::DIP_ANNO})
        pds::copia(r.data(), ctx->anagraficaDipendente, *c);
    if (archivio.leggiEsatto(immagine(r, archivio)) != 0) return false;
    std::memcpy(ctx->anagraficaDipendente, r.data(), DIMENSIONE_RECORD);
    return true;
}

// The stored payslip of the key: 1 found (into `memorizzata`), 0 not stored, -1 the archive
// cannot be opened (the message is shown).
int leggiBustaMemorizzata(const char* busta, std::vector<char>& memorizzata) {
    isam::ArchivioAperto archivio("buste", 'r', 'm');
    if (!archivio) {
        sbErroreAperturaArchivio("buste", archivio.errore());
        return -1;
    }
    std::vector<char> r = recordDi(archivio);
    for (const pds::Campo* c : {&bu::BU_TIPO, &bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE,
                                &bu::BU_GENERE, &bu::BU_NUMERO})
        pds::copia(r.data(), busta, *c);
    for (int rc = archivio.leggiDaChiave(immagine(r, archivio)); rc == 0;
         rc = archivio.leggiSuccessivo(immagine(r, archivio))) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B') break;
        bool uguale = true;
        for (const pds::Campo* c :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            uguale = uguale && std::memcmp(pds::posto(r.data(), *c), pds::posto(busta, *c),
                                           c->lunghezza) == 0;
        if (!uguale) continue;
        memorizzata = r;
        return 1;
    }
    return 0;
}

// A field carried across the rebuild: taken from `da` before the records are emptied, put back
// into `verso` afterwards.
// The fields kept across the rebuild of a payslip, each with the record it goes back to, their
// values one after the other in one buffer.
struct Conservati {
    struct Campo {
        const pds::Campo* campo;
        char* verso;
        std::size_t inizio;
    };
    std::vector<Campo> campi;
    std::vector<char> valori;
};

void conserva(Conservati& lista, const pds::Campo& campo, const char* da, char* verso) {
    const char* p = pds::posto(da, campo);
    lista.campi.push_back({&campo, verso, lista.valori.size()});
    lista.valori.insert(lista.valori.end(), p, p + campo.lunghezza);
}

void ripristina(const Conservati& lista) {
    for (const Conservati::Campo& c : lista.campi)
        std::memcpy(pds::posto(c.verso, *c.campo), lista.valori.data() + c.inizio,
                    static_cast<std::size_t>(c.campo->lunghezza));
}

// The year-end check of a base payslip, or of an additional one paying the 13th month, that
// closes the year's adjustment. False when the payslip stops.
bool controlloFineAnno(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    const char* busta = ctx->recordBusta;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (!(genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T')) ||
        !(mese == meseConguaglio || (mese == 12 && meseConguaglio == 0)) ||
        pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C' ||
        pds::intero(busta, bu::BU_NUMERO) <= 0)
        return true;
    if (passoControllaBustaConConguaglioFineAnno(ctx, a) != 0) return false;
    return passoRicaricaAnagraficaDipendente(ctx, a) != 1;
}

// A date that falls in the payslip's own year and month.
bool nelMeseBusta(int32_t data, const char* busta) {
    const core::DataCivile d = core::dataDaNumero(data);
    return data > 0 && d.anno == pds::intero(busta, bu::BU_ANNO) &&
           d.mese == pds::intero(busta, bu::BU_MESE);
}

// A payslip of the month the master ends the employment in that does not carry that end: rebuilt
// as it stands it would pay the leaver an ordinary month, without his accruals and without the
// termination's tax adjustment. The end of the employment is part of the payslip's header (its
// date, its kind and the termination mark), and a stored termination payslip keeps it.
bool cessazioneFuoriTestata(const CalcoloBustaContext* ctx, const char* busta,
                            const std::vector<char>& memorizzata) {
    if (!nelMeseBusta(pds::data(ctx->anagraficaDipendente, dip::DIP_DATA_CESSAZIONE), busta))
        return false;
    const char* testata = memorizzata.empty() ? busta : memorizzata.data();
    return pds::data(testata, bu::BU_DATA_CESSAZIONE) <= 0 ||
           pds::lettera(testata, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S';
}

void rifiutaBusta(const char* motivo, const char* busta) {
    char testo[320];
    std::snprintf(testo, sizeof testo, "%s (busta %02d/%04d del dipendente %d): %s",
                  "Ricalcolo della busta non eseguito", pds::intero(busta, bu::BU_MESE),
                  pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_DIPENDENTE), motivo);
    sbErroreBusta(99, testo);
}

}  // namespace

int fnImmissioneBustaDaArchivio(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                                char* datiBusteCE) {
    char* busta = ctx->recordBusta;
    char* nuovoConguaglio = ctx->datiNuovoConguaglio;
    const bool dip2 = tipoE(ctx, "DIP2");
    const bool dip3 = tipoE(ctx, "DIP3");
    const bool dip1 = tipoE(ctx, "DIP1");
    ArgomentiPasso a;
    a.altriDati = altriDati;
    a.datiSBuste = datiSBuste;
    a.datiBusteCE = datiBusteCE;

    // The employee as the master holds him now.
    if (!leggiAnagrafica(ctx)) return 1;
    pds::setIntero(busta, bu::BU_DIPENDENTE,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO));
    const int numero = pds::intero(busta, bu::BU_NUMERO);

    std::vector<char> memorizzata;
    const int trovata = leggiBustaMemorizzata(busta, memorizzata);
    if (trovata < 0) return 1;
    // The kinds asked by the host compute a stored payslip again: without one there is nothing to
    // compute (a new payslip goes on as "DIP1" from its immission, and is not stored yet).
    if (trovata == 0 && !dip1) {
        rifiutaBusta("la busta non e' presente in archivio, non c'e' nessuna busta da ricalcolare",
                     busta);
        return 1;
    }
    if (cessazioneFuoriTestata(ctx, busta, memorizzata)) {
        rifiutaBusta(
            "l'anagrafica cessa il rapporto nel mese, ma la busta non porta in testata "
            "la cessazione (la data, il tipo e il fine rapporto): va immessa con la "
            "cessazione",
            busta);
        return 1;
    }

    if (trovata == 1) {
        const char* stored = memorizzata.data();
        const bool presenze = ctx->gestionePresenze != 0;
        // Stored sickness and injury data of a payslip computed from attendance go with it.
        if (presenze && pds::lettera(stored, bu::BU_MALATTIA) == 'S') {
            a.numero = 0;
            passoCancellaDatiMalattiaBusta(ctx, a);
        }
        if (presenze && pds::lettera(stored, bu::BU_INFORTUNIO) == 'S') {
            a.numero = 1;
            passoCancellaDatiMalattiaBusta(ctx, a);
        }

        Conservati c;
        c.campi.reserve(48);
        c.valori.reserve(512);
        // What "DIP2" keeps of the host's payslip: the No Tax Area income and the period.
        std::vector<char> ospite(busta, busta + DIMENSIONE_RECORD);
        if (dip2)
            for (const pds::Campo* f : {&bu::BU_REDDITO_NOTAX, &bu::BU_PERIODO_INIZIO,
                                        &bu::BU_PERIODO_FINE})
                conserva(c, *f, ospite.data(), busta);
        // The unpaid marks come from the host's payslip when "DIP2" has them, else from the
        // stored one.
        for (const pds::Campo* f :
             {&bu::BU_NON_PAGATA, &bu::BU_RISPOSTA_NON_PAGATA, &bu::BU_ASPI_FINE_RAPPORTO}) {
            const bool dallOspite = dip2 && !vuoto(pds::lettera(ospite.data(), *f));
            conserva(c, *f, dallOspite ? ospite.data() : stored, busta);
        }
        // The stored payslip's adjustment data, tax year, pay base and the other marks.
        for (const pds::Campo* f :
             {&bu::BU_ANNO_FISCALE, &bu::BU_CONGUAGLIO_FISCALE, &bu::BU_LETTERA_CONGUAGLIO_2,
              &bu::BU_TIPO_CONGUAGLIO, &bu::BU_CODICE_RETRIBUZIONE_CONVENZIONALE,
              &bu::BU_FLAG_MESI_MATURAZIONE, &bu::BU_MODO_CASSA_EDILE, &bu::BU_FLAG_TIPO_CONGUAGLIO,
              &bu::BU_PAGA_BASE, &bu::BU_STATO_BUSTA, &bu::BU_RATEI_SUPPLEMENTARI,
              &bu::BU_RISPOSTA_ADDIZIONALE_COMUNALE, &bu::BU_COMPENSAZIONE_730,
              &bu::BU_ESITO_CALCOLO, &bu::BU_FONDO_SOLIDARIETA, &bu::BU_1526, &bu::BU_1449})
            conserva(c, *f, stored, busta);
        if (presenze) {
            for (const pds::Campo* f :
                 {&bu::BU_POSIZIONE_INAIL, &bu::BU_CODICE_CASSA_EDILE, &bu::BU_REGIONE,
                  &bu::BU_POSIZIONE_INPS, &bu::BU_TIPO_CALCOLO_REGIONALE})
                conserva(c, *f, stored, busta);
            conserva(c, ab::AB_CODICE_INAIL, altriDati, altriDati);
        } else {
            // The termination data: its date, type and the payslip it links.
            for (const pds::Campo* f :
                 {&bu::BU_CONGUAGLIO_CESSAZIONE, &bu::BU_INFORTUNIO, &bu::BU_CHIAVE_BUSTE_M,
                  &bu::BU_DATA_CESSAZIONE, &bu::BU_TIPO_FINE_RAPPORTO})
                conserva(c, *f, stored, busta);
            conserva(c, (dip2 || dip3) ? bu::BU_DOCUMENTAZIONE_ANF : bu::BU_MALATTIA, stored,
                     busta);
        }
        if (dip2 || dip3) conserva(c, bu::BU_DATA, stored, busta);
        const char ratei = pds::lettera(stored, bu::BU_1587);
        if (ratei == 'S' || ratei == 'N') conserva(c, bu::BU_1587, stored, busta);
        // The other data and the new adjustment data the host's records carry.
        for (const pds::Campo* f :
             {&ab::AB_ANNO_ADDIZIONALE_COMUNALE, &ab::AB_AVVISO_DETRAZIONI_IGNORATE,
              &ab::AB_FERIE_SUPPLEMENTARI, &ab::AB_PERMESSI_SUPPLEMENTARI,
              &ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA})
            conserva(c, *f, altriDati, altriDati);
        conserva(c, ab::AB_NC_LETTERA_121, nuovoConguaglio, nuovoConguaglio);
        conserva(c, ab::AB_PRIMO_ASSISTITO, nuovoConguaglio, nuovoConguaglio);

        // The payslip starts again from empty records. The stored one stays in the archives
        // until the rebuilt payslip replaces it at its registration, so that a rebuild that
        // stops loses nothing.
        char vuoti[3][DIMENSIONE_RECORD_VUOTO];
        if (fnPreparaRecordVuotiBusta(ctx, vuoti[0], vuoti[1], vuoti[2]) != 0) {
            sbErroreBusta(99, "Impossibile preparare i record vuoti della busta (pagbus02).");
            return 1;
        }
        std::memcpy(busta, vuoti[0], LUNGHEZZA_BUSTA_VUOTA);
        std::memcpy(altriDati, vuoti[1], LUNGHEZZA_ALTRI_DATI_VUOTI);
        std::memcpy(nuovoConguaglio, vuoti[2], LUNGHEZZA_NUOVO_CONGUAGLIO_VUOTO);
        sbImpostaChiaveNuovaBusta(ctx);
        pds::setIntero(busta, bu::BU_DIPENDENTE,
                       pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO));
        pds::setIntero(busta, bu::BU_NUMERO, numero);
        ripristina(c);
        pds::setLettera(busta, bu::BU_STORICIZZATA, '0');
        pds::setLettera(busta, bu::BU_FLAG_CALCOLO, 'S');
        if (!presenze)
            fnCodiceFineRapportoDaTipo(pds::posto(busta, bu::BU_TIPO_FINE_RAPPORTO),
                                       pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE),
                                       ctx->anagraficaDipendente, busta, nuovoConguaglio);
        if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')
            ctx->cessazioneConPresenze = 1;
    }

    // The context follows the payslip.
    DatiBustaContesto& d = ctx->datiBusta;
    d.letteraOpzione = pds::lettera(busta, bu::BU_SOTTOGENERE);
    std::memcpy(d.testo13, pds::posto(busta, bu::BU_DESCRIZIONE), bu::BU_DESCRIZIONE.lunghezza);
    std::memcpy(d.data33, pds::posto(busta, bu::BU_DATA), bu::BU_DATA.lunghezza);
    ctx->segnoConguaglioFiscale = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE);
    ctx->segnoConguaglioPrevidenziale = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
    ctx->tipoConguaglio = pds::intero(busta, bu::BU_TIPO_CONGUAGLIO);
    d.byte121 = pds::lettera(nuovoConguaglio, ab::AB_NC_LETTERA_121);

    // The year's tables, the master again, the insertion checks.
    if (passoControllaTabellaDetrazioni(ctx, a) != 0) return 1;
    if (sbCaricaTabelleFiscaliPeriodo(ctx, altriDati) < 0) return 1;
    if (passoRicaricaAnagraficaDipendente(ctx, a) == 1) return 1;
    if (!dip2 && !dip3) {
        if (passoControlliInserimentoBusta(ctx, a) != 0) return 1;
        // The payslip rebuilt keeps its number: the stored one it replaces is still in the
        // archive while the checks count the month's payslips.
        pds::setIntero(busta, bu::BU_NUMERO, numero);
        if ((ctx->tipoConguaglio == 4 || ctx->tipoConguaglio == 1) &&
            pds::lettera(altriDati, ab::AB_RECUPERO_L) != 'X' &&
            pds::lettera(ctx->anagraficaDipendente, dip::DIP_RECUPERI_L) == 'S') {
            int r = 0;
            if (!passoEsisteRecuperoLMesiAnno(ctx, a, r)) return 1;
            if (r == 1) pds::setLettera(altriDati, ab::AB_RECUPERO_L, 'X');
        }
    }
    if (passoCaricaOrarioCalendarioPeriodo(ctx, a) != 0) return 1;
    pds::setIntero(busta, bu::BU_DIPENDENTE,
                   pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO));

    if (!fnImpostaSegniConguaglioBusta(ctx, a, false)) return 1;
    if (!dip1 && !controlloFineAnno(ctx, a)) return 1;

    a.numero = valoriModulo().annoBusta;
    if (passoCaricaTestataBusta(ctx, a) != 0) return 1;
    pds::setLettera(busta, bu::BU_LETTERA_CONGUAGLIO_2, ctx->segnoConguaglioPrevidenziale);
    if (pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0 &&
        pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')
        pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, 'C');

    const char memorizzato222 = trovata == 1 ? pds::lettera(memorizzata.data(), bu::BU_STATO_BUSTA)
                                             : pds::lettera(busta, bu::BU_STATO_BUSTA);
    char importoLavoro[7] = {};
    const int calcolo =
        fnCalcoloImmissioneBusta(ctx, altriDati, datiSBuste, datiBusteCE, importoLavoro);
    // Only a payslip calculated to its end goes on (a request for another rebuild included).
    if (pds::lettera(busta, bu::BU_ESITO_CALCOLO) == 'N' || calcolo != 0) return 1;
    pds::setLettera(busta, bu::BU_STATO_BUSTA, memorizzato222);
    if (dip2) {
        a.numero = 3;
        if (passoRegistraBustaPaga(ctx, a) != 0) return 1;
    }
    return 0;
}

}  // namespace kal::payslip
