#include "filing_engine/exemptions/prospetti_esonero_190.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/driver/righe_stampa_arretrati.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/employees/anagrafica_dipendente.hpp"
#include "filing_engine/exemptions/archivio_esonero_190.hpp"
#include "filing_engine/exemptions/esoneri_gruppi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
namespace es = eso190st;
namespace pr = riga_esonero_190;
using core::Dec;

constexpr int TIPO_RECORD = 98;
constexpr int LUNGHEZZA_RIGA = 2048;
constexpr int LD = 7;
constexpr int COLONNE = 12;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;
constexpr int LUNGHEZZA_CODICI_GRUPPO = 14;  // code, "/", worker code and second code
constexpr int LUNGHEZZA_TESTI = 100;
constexpr int LUNGHEZZA_DATE = 20;

constexpr int SEZIONE_LAVORATORE = 1;
constexpr int SEZIONE_GRUPPO = 2;
constexpr int SEZIONE_EVENTI = 3;

constexpr int COLONNE_IMPORTI[] = {pr::COLONNA_A, pr::COLONNA_B, pr::COLONNA_C, pr::COLONNA_D,
                                   pr::COLONNA_E, pr::COLONNA_F, pr::COLONNA_G, pr::COLONNA_H,
                                   pr::COLONNA_I, pr::COLONNA_J};
constexpr int TOTALI[] = {pr::TOTALE_A, pr::TOTALE_B, pr::TOTALE_C,
                          pr::TOTALE_D, pr::TOTALE_E, pr::TOTALE_F};

int intero(const char* r, int o) {
    return core::caricaInt16(r + o);
}
void impostaIntero(char* r, int o, int v) {
    core::salvaInt16(r + o, static_cast<int16_t>(v));
}
Dec decimale(const char* r, int o) {
    return campi::decimale(r, o);
}
void aggiungi(char* riga, int o, const char* record, int oRecord) {
    campi::salvaDecimale(riga, o, decimale(riga, o) + decimale(record, oRecord));
}
void copia(char* riga, int o, const char* record, int oRecord) {
    std::memcpy(riga + o, record + oRecord, LD);
}
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
bool codice(const char* campo, const char* valore) {
    return std::memcmp(campo, valore, es::LUNGHEZZA_CODICE) == 0;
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
    if (!codice(stampa + STP_AREA_TESTO + pr::CODICE, "ACAS")) sezione(stampa, SEZIONE_EVENTI);
}

// The key of a group: year, code and second code.
struct Gruppo {
    int anno = -1;
    char codici[2 * es::LUNGHEZZA_CODICE] = {};
    bool uguale(const char* r) const {
        return intero(r, es::ANNO) == anno &&
               std::memcmp(codici, r + es::CODICE, sizeof codici) == 0;
    }
    void da(const char* r) {
        anno = intero(r, es::ANNO);
        std::memcpy(codici, r + es::CODICE, sizeof codici);
    }
};

// The worker's employee code and, from his supplementary master, his exemption kind and the year
// up to which the kind's own code marks his lines; 0 without the supplementary master.
struct DatiLavoratore {
    int tipo = 0;
    int annoLimite = 0;
    char codice[es::LUNGHEZZA_CODICE] = {' ', ' ', ' ', ' '};
};

DatiLavoratore leggiLavoratore(int azienda, int anno, const char* codiceFiscale, char* a) {
    DatiLavoratore d;
    std::vector<char> dipendente(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (fnLeggiAnagraficaDipendente(azienda, anno, codiceFiscale, dipendente.data()) != 1) return d;
    impostaIntero(a, pr::DIPENDENTE, pds::intero(dipendente.data(), pds::dip::DIP_NUMERO));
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
    if (vuoto(c, es::LUNGHEZZA_CODICE)) c = pds::posto(s.data(), pds::dipa::DA_CODICE_ESONERO);
    std::memcpy(d.codice, c, es::LUNGHEZZA_CODICE);
    return d;
}

}  // namespace

void sbAzzeraRigaStampaEsonero190(char* r) {
    for (int c = 0; c < COLONNE; ++c) {
        sbNomeMeseRigaStampa(c + 1, r + pr::MESI + 10 * c);
        sbNomeMeseRigaStampa(c + 1, r + pr::MESI_2 + 10 * c);
        for (int o : COLONNE_IMPORTI)
            Dec{}.salva(r + o + LD * c, LD);
    }
    for (int o : TOTALI)
        Dec{}.salva(r + o, LD);
}

void sbStampaLavoratoriEsonero190(char* stampa, const char* recordAzienda) {
    (void)recordAzienda;
    char* a = stampa + STP_AREA_TESTO;
    const char* o = stampa + STP_OPZIONI;
    const int azienda = intero(o, OPZ_AZIENDA), annoOpzioni = intero(o, OPZ_ANNO);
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
        const char* cf = r.data() + es::CODICE_FISCALE;
        if (std::memcmp(cf, precedente, LUNGHEZZA_CODICE_FISCALE) != 0) {
            riga(stampa);
            if (primoLavoratore) {
                fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
            } else {
                sezione(stampa, SEZIONE_GRUPPO);
                if (!codice(a + pr::CODICE, "ACAS")) sezione(stampa, SEZIONE_EVENTI);
            }
            primoLavoratore = false;
            std::memset(a + pr::TESTI, ' ', LUNGHEZZA_TESTI);
            std::memset(a + pr::DATE, 0, LUNGHEZZA_DATE);
            // The marker of a worker's own code never passes on to the next worker.
            std::memset(a + pr::CODICE, ' ', LUNGHEZZA_CODICI_GRUPPO);
            impostaIntero(a, pr::DIPENDENTE, 0);
            lavoratore = leggiLavoratore(azienda, annoOpzioni, cf, a);
            std::memcpy(a + pr::CODICE_FISCALE, cf, LUNGHEZZA_CODICE_FISCALE);
            base::FieldCat(r.data() + es::COGNOME, es::LUNGHEZZA_COGNOME, r.data() + es::NOME,
                           es::LUNGHEZZA_NOME, a + pr::NOMINATIVO, pr::LUNGHEZZA_NOMINATIVO);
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
                intero(r.data(), es::ANNO) <= lavoratore.annoLimite) {
                std::memcpy(a + pr::CODICE_LAVORATORE, lavoratore.codice, es::LUNGHEZZA_CODICE);
                a[pr::SEPARATORE] = '/';
            }
            if (gruppoAperto) chiudiGruppo(stampa);
            sbAzzeraRigaStampaEsonero190(a);
            impostaIntero(a, pr::ANNO, intero(r.data(), es::ANNO));
            std::memcpy(a + pr::CODICE, r.data() + es::CODICE, es::LUNGHEZZA_CODICE);
            std::memcpy(a + pr::SECONDO_CODICE, r.data() + es::SECONDO_CODICE,
                        es::LUNGHEZZA_CODICE);
            gruppo.da(r.data());
            gruppoAperto = true;
        }
        const bool sostituisceA =
            codice(r.data() + es::CODICE, "INDO") || codice(r.data() + es::CODICE, "ED23");
        const int rigaRecord = intero(r.data(), es::RIGA);
        if (rigaRecord >= 1 && rigaRecord <= COLONNE) {
            const int c = LD * (rigaRecord - 1);
            if (sostituisceA)
                copia(a, pr::COLONNA_A + c, r.data(), es::A);
            else
                aggiungi(a, pr::COLONNA_A + c, r.data(), es::A);
            aggiungi(a, pr::COLONNA_B + c, r.data(), es::B);
            aggiungi(a, pr::COLONNA_C + c, r.data(), es::C);
            aggiungi(a, pr::COLONNA_F + c, r.data(), es::F);
            aggiungi(a, pr::COLONNA_D + c, r.data(), es::D);
            aggiungi(a, pr::COLONNA_E + c, r.data(), es::E);
            bool eventi = false;
            for (int k : {es::G, es::H, es::I, es::J})
                if (!decimale(r.data(), k).zero()) eventi = true;
            if (eventi) {
                copia(a, pr::COLONNA_G + c, r.data(), es::G);
                copia(a, pr::COLONNA_H + c, r.data(), es::H);
                copia(a, pr::COLONNA_I + c, r.data(), es::I);
                copia(a, pr::COLONNA_J + c, r.data(), es::J);
            }
        }
        if (sostituisceA)
            copia(a, pr::TOTALE_A, r.data(), es::A);
        else
            aggiungi(a, pr::TOTALE_A, r.data(), es::A);
        aggiungi(a, pr::TOTALE_B, r.data(), es::B);
        aggiungi(a, pr::TOTALE_C, r.data(), es::C);
        aggiungi(a, pr::TOTALE_F, r.data(), es::F);
        copia(a, pr::TOTALE_E, r.data(), es::E);
    }
    if (gruppoAperto) chiudiGruppo(stampa);
}

void sbStampaRiepilogoEsonero190(char* stampa, const char* recordAzienda) {
    (void)recordAzienda;
    char* a = stampa + STP_AREA_TESTO;
    isam::ArchivioAperto archivio(percorsoArchivioHome("eso190st"), 'r', 'm');
    if (!archivio || archivio.selezionaChiave(es::CHIAVE_RIEPILOGO) != 0) return;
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
            impostaIntero(a, pr::ANNO, gruppo.anno);
            std::memcpy(a + pr::CODICE, r.data() + es::CODICE, es::LUNGHEZZA_CODICE);
            std::memcpy(a + pr::SECONDO_CODICE, r.data() + es::SECONDO_CODICE,
                        es::LUNGHEZZA_CODICE);
        }
        const int rigaRecord = intero(r.data(), es::RIGA);
        if (rigaRecord >= 1 && rigaRecord <= COLONNE) {
            const int c = LD * (rigaRecord - 1);
            aggiungi(a, pr::COLONNA_B + c, r.data(), es::B);
            aggiungi(a, pr::COLONNA_C + c, r.data(), es::C);
            aggiungi(a, pr::COLONNA_F + c, r.data(), es::F);
        }
        aggiungi(a, pr::TOTALE_B, r.data(), es::B);
        aggiungi(a, pr::TOTALE_C, r.data(), es::C);
        aggiungi(a, pr::TOTALE_F, r.data(), es::F);
    }
    riga(stampa);
    sezione(stampa, SEZIONE_GRUPPO);
}

}  // namespace kal::filing
