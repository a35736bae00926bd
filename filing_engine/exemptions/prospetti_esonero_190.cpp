#include "filing_engine/exemptions/prospetti_esonero_190.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/righe_stampa_arretrati.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/archivio_esonero_190.hpp"
#include "filing_engine/posting/anagrafica_dipendente.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/eso190st.hpp"
#include "platform/descriptors/home/stampa_esonero_190.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace sp = pds::stampa_parametri;

namespace lf = labor::files;
namespace es = pds::eso190st;
namespace pr = pds::stampa_esonero_190;
using core::Dec;

constexpr int TIPO_RECORD = 98;
constexpr int LUNGHEZZA_RIGA = 2048;
constexpr int COLONNE = 12;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;
// The group's codes: code, "/", worker code and second code.
constexpr std::size_t LUNGHEZZA_CODICI_GRUPPO =
    pds::stampa_esonero_190::SE_SECONDO_CODICE.fine() - pds::stampa_esonero_190::SE_CODICE.offset;

constexpr int SEZIONE_LAVORATORE = 1;
constexpr int SEZIONE_GRUPPO = 2;
constexpr int SEZIONE_EVENTI = 3;

constexpr const pds::Campo* COLONNE_IMPORTI[] = {
    &pr::SE_COLONNA_A, &pr::SE_COLONNA_B, &pr::SE_COLONNA_C, &pr::SE_COLONNA_D, &pr::SE_COLONNA_E,
    &pr::SE_COLONNA_F, &pr::SE_COLONNA_G, &pr::SE_COLONNA_H, &pr::SE_COLONNA_I, &pr::SE_COLONNA_J};
constexpr const pds::Campo* TOTALI[] = {&pr::SE_TOTALE_A, &pr::SE_TOTALE_B, &pr::SE_TOTALE_C,
                                        &pr::SE_TOTALE_D, &pr::SE_TOTALE_E, &pr::SE_TOTALE_F};
constexpr std::size_t LUNGHEZZA_CODICE = es::ES_CODICE.lunghezza;

// Adds an amount of the work record to occurrence `c` of a field of the line.
void aggiungi(char* riga, const pds::Campo& campo, int c, const char* record,
              const pds::Campo& importo) {
    pds::setDec(riga, campo, pds::dec(riga, campo, c) + pds::dec(record, importo), c);
}
// Puts an amount of the work record in occurrence `c` of a field of the line.
void copia(char* riga, const pds::Campo& campo, int c, const char* record,
           const pds::Campo& importo) {
    std::memcpy(pds::posto(riga, campo, c), pds::posto(record, importo), campo.lunghezza);
}
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
bool codice(const char* campo, const char* valore) {
    return std::memcmp(campo, valore, LUNGHEZZA_CODICE) == 0;
}

void riga(char* stampa) {
    fnImpostaRecordStampa(stampa, TIPO_RECORD, false, LUNGHEZZA_RIGA);
}
void sezione(char* stampa, int n) {
    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, n);
}

// Closes a group of layout 1: the line, its section and, unless the group is "ACAS", the events'.
void chiudiGruppo(char* stampa) {
    riga(stampa);
    sezione(stampa, SEZIONE_GRUPPO);
    if (!codice(pds::posto(pds::posto(stampa, sp::SP_AREA_TESTO), pr::SE_CODICE), "ACAS"))
        sezione(stampa, SEZIONE_EVENTI);
}

// The key of a group: year, code and second code.
struct Gruppo {
    int anno = -1;
    char codici[2 * LUNGHEZZA_CODICE] = {};
    bool uguale(const char* r) const {
        return pds::intero(r, es::ES_ANNO) == anno &&
               std::memcmp(codici, pds::posto(r, es::ES_CODICE), sizeof codici) == 0;
    }
    void da(const char* r) {
        anno = pds::intero(r, es::ES_ANNO);
        std::memcpy(codici, pds::posto(r, es::ES_CODICE), sizeof codici);
    }
};

// The worker's employee code and, from his supplementary master, his exemption kind and the year
// up to which the kind's own code marks his lines; 0 without the supplementary master.
struct DatiLavoratore {
    int tipo = 0;
    int annoLimite = 0;
    char codice[LUNGHEZZA_CODICE] = {' ', ' ', ' ', ' '};
};

DatiLavoratore leggiLavoratore(int azienda, int anno, const char* codiceFiscale, char* a) {
    DatiLavoratore d;
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (fnLeggiAnagraficaDipendente(azienda, anno, codiceFiscale, dipendente.data()) != 1) return d;
    pds::setIntero(a, pr::SE_DIPENDENTE, pds::intero(dipendente.data(), pds::dip::DIP_NUMERO));
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipa", azienda);
    std::vector<char> s(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
            percorso, s.data(), pds::intero(dipendente.data(), pds::dip::DIP_ANNO),
            pds::intero(dipendente.data(), pds::dip::DIP_NUMERO), lf::MODO_LEGGI, 1) != 0)
        return d;
    d.tipo = fnTipoEsoneroDipendente(s.data());
    d.annoLimite = core::dataDaNumero(pds::data(s.data(), pds::dipa::DA_FINE_SECONDA_PARTE)).anno;
    const char* c = pds::posto(s.data(), pds::dipa::DA_SECONDO_CODICE_ESONERO);
    if (vuoto(c, LUNGHEZZA_CODICE)) c = pds::posto(s.data(), pds::dipa::DA_CODICE_ESONERO);
    std::memcpy(d.codice, c, LUNGHEZZA_CODICE);
    return d;
}

}  // namespace

void sbAzzeraRigaStampaEsonero190(char* r) {
    for (int c = 0; c < COLONNE; ++c) {
        sbNomeMeseRigaStampa(c + 1, pds::posto(r, pr::SE_MESI, c));
        sbNomeMeseRigaStampa(c + 1, pds::posto(r, pr::SE_MESI_2, c));
        for (const pds::Campo* colonna : COLONNE_IMPORTI)
            pds::setDec(r, *colonna, Dec{}, c);
    }
    for (const pds::Campo* totale : TOTALI)
        pds::setDec(r, *totale, Dec{});
}

void sbStampaLavoratoriEsonero190(char* stampa, const char* recordAzienda) {
    (void)recordAzienda;
    char* a = pds::posto(stampa, sp::SP_AREA_TESTO);
    const char* o = pds::posto(stampa, sp::SP_OPZIONI);
    const int azienda = pds::intero(o, pds::parametri::PAR_AZIENDA),
              annoOpzioni = pds::intero(o, pds::parametri::PAR_ANNO);
    isam::ArchivioAperto archivio(percorsoArchivioHome("eso190st"), 'r', 'm');
    if (!archivio) return;
    sbAzzeraRigaStampaEsonero190(a);
    char precedente[LUNGHEZZA_CODICE_FISCALE];
    std::memset(precedente, ' ', sizeof precedente);
    bool primoLavoratore = true, gruppoAperto = false;
    Gruppo gruppo;
    DatiLavoratore lavoratore;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    for (int rc = archivio.leggiPrimo(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        const char* cf = pds::posto(r.data(), es::ES_CODICE_FISCALE);
        if (std::memcmp(cf, precedente, LUNGHEZZA_CODICE_FISCALE) != 0) {
            riga(stampa);
            if (primoLavoratore) {
                fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
            } else {
                sezione(stampa, SEZIONE_GRUPPO);
                if (!codice(pds::posto(a, pr::SE_CODICE), "ACAS")) sezione(stampa, SEZIONE_EVENTI);
            }
            primoLavoratore = false;
            for (int i = 0; i < pr::SE_TESTI.ripetizioni; ++i)
                pds::setTesto(a, pr::SE_TESTI, "", i);
            for (int i = 0; i < pr::SE_DATE.ripetizioni; ++i)
                pds::setData(a, pr::SE_DATE, 0, i);
            // The marker of a worker's own code never passes on to the next worker.
            std::memset(pds::posto(a, pr::SE_CODICE), ' ', LUNGHEZZA_CODICI_GRUPPO);
            pds::setIntero(a, pr::SE_DIPENDENTE, 0);
            lavoratore = leggiLavoratore(azienda, annoOpzioni, cf, a);
            std::memcpy(pds::posto(a, pr::SE_CODICE_FISCALE), cf, LUNGHEZZA_CODICE_FISCALE);
            base::FieldCat(pds::posto(r.data(), es::ES_COGNOME), es::ES_COGNOME.lunghezza,
                           pds::posto(r.data(), es::ES_NOME), es::ES_NOME.lunghezza,
                           pds::posto(a, pr::SE_NOMINATIVO), pr::SE_NOMINATIVO.lunghezza);
            riga(stampa);
            sezione(stampa, SEZIONE_LAVORATORE);
            std::memcpy(precedente, cf, LUNGHEZZA_CODICE_FISCALE);
            gruppo = Gruppo{};
            gruppoAperto = false;
            sbAzzeraRigaStampaEsonero190(a);
        }
        if (!gruppoAperto || !gruppo.uguale(r.data())) {
            const int t = lavoratore.tipo;
            if ((t == 11 || t == 13 || t == 15 || t == 23) &&
                pds::intero(r.data(), es::ES_ANNO) <= lavoratore.annoLimite) {
                std::memcpy(pds::posto(a, pr::SE_CODICE_LAVORATORE), lavoratore.codice,
                            LUNGHEZZA_CODICE);
                pds::posto(a, pr::SE_SEPARATORE)[0] = '/';
            }
            if (gruppoAperto) chiudiGruppo(stampa);
            sbAzzeraRigaStampaEsonero190(a);
            pds::setIntero(a, pr::SE_ANNO, pds::intero(r.data(), es::ES_ANNO));
            std::memcpy(pds::posto(a, pr::SE_CODICE), pds::posto(r.data(), es::ES_CODICE),
                        LUNGHEZZA_CODICE);
            std::memcpy(pds::posto(a, pr::SE_SECONDO_CODICE),
                        pds::posto(r.data(), es::ES_SECONDO_CODICE), LUNGHEZZA_CODICE);
            gruppo.da(r.data());
            gruppoAperto = true;
        }
        const bool sostituisceA = codice(pds::posto(r.data(), es::ES_CODICE), "INDO") ||
                                  codice(pds::posto(r.data(), es::ES_CODICE), "ED23");
        const int rigaRecord = pds::intero(r.data(), es::ES_RIGA);
        if (rigaRecord >= 1 && rigaRecord <= COLONNE) {
            const int c = rigaRecord - 1;
            if (sostituisceA)
                copia(a, pr::SE_COLONNA_A, c, r.data(), es::ES_IMPORTO_A);
            else
                aggiungi(a, pr::SE_COLONNA_A, c, r.data(), es::ES_IMPORTO_A);
            aggiungi(a, pr::SE_COLONNA_B, c, r.data(), es::ES_IMPORTO_B);
            aggiungi(a, pr::SE_COLONNA_C, c, r.data(), es::ES_IMPORTO_C);
            aggiungi(a, pr::SE_COLONNA_F, c, r.data(), es::ES_IMPORTO_F);
            aggiungi(a, pr::SE_COLONNA_D, c, r.data(), es::ES_IMPORTO_D);
            aggiungi(a, pr::SE_COLONNA_E, c, r.data(), es::ES_IMPORTO_E);
            bool eventi = false;
            for (const pds::Campo* k :
                 {&es::ES_IMPORTO_G, &es::ES_IMPORTO_H, &es::ES_IMPORTO_I, &es::ES_IMPORTO_J})
                if (!pds::dec(r.data(), *k).zero()) eventi = true;
            if (eventi) {
                copia(a, pr::SE_COLONNA_G, c, r.data(), es::ES_IMPORTO_G);
                copia(a, pr::SE_COLONNA_H, c, r.data(), es::ES_IMPORTO_H);
                copia(a, pr::SE_COLONNA_I, c, r.data(), es::ES_IMPORTO_I);
                copia(a, pr::SE_COLONNA_J, c, r.data(), es::ES_IMPORTO_J);
            }
        }
        if (sostituisceA)
            copia(a, pr::SE_TOTALE_A, 0, r.data(), es::ES_IMPORTO_A);
        else
            aggiungi(a, pr::SE_TOTALE_A, 0, r.data(), es::ES_IMPORTO_A);
        aggiungi(a, pr::SE_TOTALE_B, 0, r.data(), es::ES_IMPORTO_B);
        aggiungi(a, pr::SE_TOTALE_C, 0, r.data(), es::ES_IMPORTO_C);
        aggiungi(a, pr::SE_TOTALE_F, 0, r.data(), es::ES_IMPORTO_F);
        copia(a, pr::SE_TOTALE_E, 0, r.data(), es::ES_IMPORTO_E);
    }
    if (gruppoAperto) chiudiGruppo(stampa);
}

void sbStampaRiepilogoEsonero190(char* stampa, const char* recordAzienda) {
    (void)recordAzienda;
    char* a = pds::posto(stampa, sp::SP_AREA_TESTO);
    isam::ArchivioAperto archivio(percorsoArchivioHome("eso190st"), 'r', 'm');
    if (!archivio || archivio.selezionaChiave(eso190st::CHIAVE_RIEPILOGO) != 0) return;
    sbAzzeraRigaStampaEsonero190(a);
    bool primo = true;
    Gruppo gruppo;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    for (int rc = archivio.leggiPrimo(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (primo || !gruppo.uguale(r.data())) {
            if (primo) {
                sbAzzeraRigaStampaEsonero190(a);
                fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
            } else {
                riga(stampa);
                sezione(stampa, SEZIONE_GRUPPO);
                sbAzzeraRigaStampaEsonero190(a);
            }
            primo = false;
            gruppo.da(r.data());
            pds::setIntero(a, pr::SE_ANNO, gruppo.anno);
            std::memcpy(pds::posto(a, pr::SE_CODICE), pds::posto(r.data(), es::ES_CODICE),
                        LUNGHEZZA_CODICE);
            std::memcpy(pds::posto(a, pr::SE_SECONDO_CODICE),
                        pds::posto(r.data(), es::ES_SECONDO_CODICE), LUNGHEZZA_CODICE);
        }
        const int rigaRecord = pds::intero(r.data(), es::ES_RIGA);
        if (rigaRecord >= 1 && rigaRecord <= COLONNE) {
            const int c = rigaRecord - 1;
            aggiungi(a, pr::SE_COLONNA_B, c, r.data(), es::ES_IMPORTO_B);
            aggiungi(a, pr::SE_COLONNA_C, c, r.data(), es::ES_IMPORTO_C);
            aggiungi(a, pr::SE_COLONNA_F, c, r.data(), es::ES_IMPORTO_F);
        }
        aggiungi(a, pr::SE_TOTALE_B, 0, r.data(), es::ES_IMPORTO_B);
        aggiungi(a, pr::SE_TOTALE_C, 0, r.data(), es::ES_IMPORTO_C);
        aggiungi(a, pr::SE_TOTALE_F, 0, r.data(), es::ES_IMPORTO_F);
    }
    riga(stampa);
    sezione(stampa, SEZIONE_GRUPPO);
}

}  // namespace kal::filing
