#include "filing_engine/declarants/supporto_dmag.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/azcongiu.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ba = pds::busta_dmag;
namespace ac = pds::azcongiu;
namespace mt = pds::mtele;
namespace ca = pds::calenda;
namespace lf = labor::files;
using core::Dec;

constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";

// Joint companies.
constexpr const char* PERCORSO_CONGIUNTE = "/usr/lav/base/azcongiu";
constexpr int LUNGHEZZA_AZIENDA_CONGIUNTA = ac::tracciato.lunghezza;

// Record kind of the pay-item table.
constexpr int TABELLA_CAUSALI = 32;

constexpr const char* PERCORSO_CALENDARI = "/usr/pag/base/calenda";
constexpr char GIORNO_SETTIMANA_CORTA = 'S';

bool zonaTariffaria(const char* busta) {
    const char zona = pds::testo(busta, ba::BA_ZONA_TARIFFARIA)[0];
    return zona != ' ' && zona != '\0';
}

// Whether a base payslip read during the search may be the reference: a kind A or B payslip of
// an agricultural position of the run's company, for the same position.
bool bustaDiRiferimento(char* candidata, char* parametri, const char* posizione) {
    const char genere = *pds::posto(candidata, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return false;
    sbDatiAgricoliBusta(candidata);
    if (!zonaTariffaria(candidata)) return false;
    if (fnIsAziendaCongiuntaAltroReferente(parametri, candidata) != 0) return false;
    return pds::intero(candidata, ba::BA_NUMERO_POSIZIONE) ==
           pds::intero(posizione, pds::posagr::PA_POSIZIONE);
}

}  // namespace

int fnBustaRiferimentoCessazione(const char* busta, char* risultato, char* parametri,
                                 const char* dipendente, const char* /*azienda*/,
                                 const char* posizione) {
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (genere != 'C' && genere != 'L' && genere != 'I') return 0;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", aziendaParametri(parametri));
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio(FORMATO_APERTURA, archivio.errore(), percorso);
        return -1;
    }
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int meseBusta = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    const bool collegata = genere == 'I';
    std::vector<char> r(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), LUNGHEZZA_BUSTA_AGRICOLA)),
        '\0');
    std::span<char> record(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    *pds::posto(r.data(), bu::BU_TIPO) = 'B';
    core::salvaInt16(
        pds::posto(r.data(), bu::BU_ANNO),
        static_cast<int16_t>(collegata ? annoBusta
                                       : pds::intero(parametri, pds::parametri::PAR_ANNO) - 1));
    core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(numero));
    core::salvaInt16(pds::posto(r.data(), bu::BU_MESE),
                     static_cast<int16_t>(collegata ? meseBusta : 0));
    *pds::posto(r.data(), bu::BU_GENERE) = 'A';
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        if (*pds::posto(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) > annoBusta)
            break;
        const bool stessoDipendente = pds::intero(r.data(), bu::BU_DIPENDENTE) == numero;
        if (collegata) {
            if (!stessoDipendente || pds::intero(r.data(), bu::BU_MESE) != meseBusta) break;
        } else if (!stessoDipendente) {
            continue;
        }
        // The agricultural data go beyond the stored payslip.
        std::fill(r.begin() + static_cast<std::ptrdiff_t>(record.size()), r.end(), '\0');
        if (!bustaDiRiferimento(r.data(), parametri, posizione)) continue;
        if (!collegata &&
            (labor::svc5::fnLicenziamentoRapportoCorrenteW32(dipendente, r.data()) != 1 ||
             (!pds::inizia(r.data(), bu::BU_TIPO_CESSAZIONE, "C") &&
              pds::testo(r.data(), bu::BU_STATO_RAPPORTO)[0] != '5')))
            continue;
        std::memcpy(risultato, r.data(), LUNGHEZZA_BUSTA_AGRICOLA);
        return 1;
    }
    return 0;
}

char fnCodicePartTimeDmag(const char* dipendente, const char* busta, const char* nuovoConguaglio) {
    if (*pds::posto(busta, bu::BU_PART_TIME) != 'P') return ' ';
    char tipo = ' ';
    if (nuovoConguaglio != nullptr)
        tipo = pds::testo(nuovoConguaglio, pds::abuste::AB_TIPO_PART_TIME)[0];
    if (tipo == ' ' || tipo == '\0') tipo = pds::testo(dipendente, pds::dip::DIP_TIPO_ORARIO)[0];
    if (tipo != 'O' && tipo != 'V') return ' ';
    // A part-time whose schedule changed from a month not after the payslip's.
    bool variato = false;
    std::vector<char> supplementari(lf::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementari.data(), pds::intero(dipendente, pds::dip::DIP_ANNO),
            pds::intero(dipendente, pds::dip::DIP_NUMERO), lf::MODO_LEGGI, 0) == 0 &&
        pds::inizia(supplementari.data(), pds::dipa::DA_VARIAZIONE_PART_TIME, "S")) {
        const int inizio = pds::intero(supplementari.data(), pds::dipa::DA_ANNO_VARIAZIONE) * 100 +
                           pds::intero(supplementari.data(), pds::dipa::DA_MESE_VARIAZIONE);
        const int meseBusta =
            pds::intero(busta, bu::BU_ANNO) * 100 + pds::intero(busta, bu::BU_MESE);
        variato = inizio <= meseBusta;
    }
    if (tipo == 'O') return variato ? '2' : '3';
    return variato ? '1' : '5';
}

int fnPreparaRecordMteleDmag(const char* parametri, char* record, const char* dipendente,
                             const char* posizione, int progressivo) {
    if (record == nullptr) return 1;
    pds::recordVuoto(mt::tracciatoM, record);
    std::memcpy(pds::posto(record, mt::MT_TIPO), "MC", 2);
    core::salvaInt16(pds::posto(record, mt::MT_MESE),
                     static_cast<int16_t>(pds::intero(parametri, pds::parametri::PAR_MESE)));
    core::salvaInt16(pds::posto(record, mt::MT_ANNO),
                     static_cast<int16_t>(pds::intero(parametri, pds::parametri::PAR_ANNO)));
    std::memcpy(pds::posto(record, mt::MT_POSIZIONE),
                pds::posto(posizione, pds::posagr::PA_POSIZIONE_INPS),
                pds::posagr::PA_POSIZIONE_INPS.lunghezza);
    std::memcpy(pds::posto(record, mt::MT_LAVORATORE),
                pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE),
                static_cast<std::size_t>(mt::MT_LAVORATORE.lunghezza));
    core::salvaInt16(pds::posto(record, mt::MT_PROGRESSIVO), static_cast<int16_t>(progressivo));
    return 0;
}

int fnCercaRecordMteleDmag(const char* parametri, int fd, char* record, const char* posizione,
                           const char* dipendente, const char* supplementari, const char* busta) {
    const char tipo = fnTipoManodoperaDmag(parametri, dipendente, supplementari, busta);
    std::vector<char> r(
        static_cast<std::size_t>(std::max(isam::GetRecSize(fd), mt::tracciatoM.lunghezza)), '\0');
    std::memcpy(r.data(), record, static_cast<std::size_t>(mt::tracciatoM.lunghezza));
    core::salvaInt16(pds::posto(r.data(), mt::MT_PROGRESSIVO), 1);
    const auto uguale = [&](const pds::Campo& campo) {
        return pds::testo(r.data(), campo) == pds::testo(record, campo);
    };
    if (isam::isamkey(fd, 0) != 0) return 0;
    for (int rc = isam::isamrg(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
        if (!uguale(mt::MT_TIPO) || !uguale(mt::MT_ANNO) || !uguale(mt::MT_MESE)) break;
        if (!uguale(mt::MT_LAVORATORE) ||
            std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE),
                        pds::posto(posizione, pds::posagr::PA_POSIZIONE_INPS),
                        pds::posagr::PA_POSIZIONE_INPS.lunghezza) != 0)
            continue;
        if (*pds::posto(r.data(), mt::DMAGD_TIPMAN) != tipo) continue;
        std::memcpy(record, r.data(), static_cast<std::size_t>(mt::tracciatoM.lunghezza));
        return 1;
    }
    return 0;
}

char fnTipoManodoperaDmag(const char* parametri, const char* dipendente, const char* supplementari,
                          const char* busta) {
    if (pds::inizia(dipendente, pds::dip::DIP_OTD_FORZATO, "S")) return MANODOPERA_OTD;
    return fnCodificaTipoRapportoInd_Det(aziendaParametri(parametri),
                                         pds::intero(parametri, pds::parametri::PAR_ANNO),
                                         dipendente, supplementari, busta, nullptr) == 'I'
               ? MANODOPERA_OTI
               : MANODOPERA_OTD;
}

void sbDatiAgricoliBusta(char* busta) {
    std::vector<char> voci(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    const bool letto = lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) == 0;
    if (!letto) {
        pds::setTesto(busta, ba::BA_ZONA_TARIFFARIA, "");
        pds::setIntero(busta, ba::BA_NUMERO_POSIZIONE, 0);
        pds::setIntero(busta, ba::BA_CHIAVE_QUALIFICA, 0);
        return;
    }
    std::memcpy(pds::posto(busta, ba::BA_ZONA_TARIFFARIA),
                pds::posto(voci.data(), cb::CB_OPZIONE_CODICE), ba::BA_ZONA_TARIFFARIA.lunghezza);
    pds::setIntero(busta, ba::BA_NUMERO_POSIZIONE, pds::intero(voci.data(), cb::CB_OPZIONE_NUMERO));
    const int qualifica = pds::intero(voci.data(), cb::CB_CHIAVE_QUALIFICA);
    pds::setIntero(busta, ba::BA_CHIAVE_QUALIFICA, qualifica ? qualifica : 1);
}

void sbConvertiGiorniSettimanaCorta(int anno, int codiceCalendario, int dipendente, int mese,
                                    const char* azienda, char* quantita, int verso) {
    const int codice = fnLeggiCodiceCalendario(pds::intero(azienda, pds::ditte::DT_DITTA),
                                               dipendente, codiceCalendario, anno, mese);
    isam::ArchivioAperto calenda(PERCORSO_CALENDARI, 'r', 'm');
    if (!calenda) {
        mostraErroreArchivio(FORMATO_APERTURA, calenda.errore(), PERCORSO_CALENDARI);
        return;
    }
    std::vector<char> r(
        static_cast<std::size_t>(std::max(calenda.lunghezzaRecord(), ca::tracciato.lunghezza)),
        '\0');
    core::salvaInt16(pds::posto(r.data(), ca::CA_CODICE), static_cast<int16_t>(codice));
    core::salvaInt16(pds::posto(r.data(), ca::CA_ANNO), static_cast<int16_t>(anno));
    std::span<char> record(r.data(), static_cast<std::size_t>(calenda.lunghezzaRecord()));
    if (calenda.leggiEsatto(record) != 0) return;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(r.data(), azienda, mese, nullptr, dipendente,
                                                 anno);
    // Whether the calendar is of a short week is told by January's grid alone.
    const char* gennaio = pds::posto(r.data(), ca::CA_GRIGLIA, 0);
    if (std::find(gennaio, gennaio + ca::CELLE_MESE, GIORNO_SETTIMANA_CORTA) ==
        gennaio + ca::CELLE_MESE)
        return;
    const Dec fattore = Dec::daScalato(120000);
    const Dec valore = Dec::carica(quantita, campi::LUNGHEZZA_DECIMALE_CAMPO);
    const Dec convertito = verso == 0 ? valore * fattore : Dec::dividi(valore, fattore);
    convertito.salva(quantita, campi::LUNGHEZZA_DECIMALE_CAMPO);
    base::KalArrot(quantita, 0, 3, campi::LUNGHEZZA_DECIMALE_CAMPO, 3, base::ARROTONDA_VICINO);
}

int fnIsEventoCigCausale52(int azienda, const char* busta, int causale) {
    std::vector<char> definizione(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, TABELLA_CAUSALI, "/usr/pag/base/causa",
                                            definizione.data(), 1) != 1)
        return 0;
    const char* personalizzazione = pds::posto(definizione.data(), pds::causa::CA_CLASSE);
    if (std::memcmp(personalizzazione, "CIGOR", 5) != 0 &&
        std::memcmp(personalizzazione, "CIGOS", 5) != 0 &&
        std::memcmp(personalizzazione, "CIGFI", 5) != 0)
        return 0;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/evcigbs", azienda);
    std::vector<char> base(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (fnLeggiEvCigBs(percorso.c_str(), busta, causale, base.data()) != 1) return 0;
    namespace eb = pds::evcigbs;
    std::vector<char> evento(lf::LUNGHEZZA_RECORD_BUSTA * 2, '\0');
    if (fnLeggiEventoCIG(azienda, pds::intero(base.data(), eb::EB_ANNO),
                         pds::intero(base.data(), eb::EB_MESE),
                         pds::intero(busta, bu::BU_POSIZIONE_INPS),
                         pds::intero(base.data(), eb::EB_EVENTO), evento.data()) != 1)
        return 0;
    return pds::inizia(evento.data(), pds::evcig::EC_TIPO_CONTRIBUZIONE, "52") ? 1 : 0;
}

int fnLeggiAziendaCongiunta(int codice, int secondo, char* record) {
    if (codice == 0) return 0;
    isam::ArchivioAperto archivio(PERCORSO_CONGIUNTE, 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), LUNGHEZZA_AZIENDA_CONGIUNTA)),
        '\0');
    std::span<char> letto(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    const char tipo = secondo != 0 ? 'B' : 'A';
    pds::setTesto(r.data(), ac::AC_TIPO, std::string_view(&tipo, 1));
    pds::setIntero(r.data(), ac::AC_CODICE, codice);
    pds::setIntero(r.data(), ac::AC_SECONDO, secondo);
    if (archivio.leggiDaChiave(letto) != 0) return 0;
    if (!pds::inizia(r.data(), ac::AC_TIPO, std::string_view(&tipo, 1)) ||
        pds::intero(r.data(), ac::AC_CODICE) != codice)
        return 0;
    if (secondo != 0 && pds::intero(r.data(), ac::AC_SECONDO) != secondo) return 0;
    std::memcpy(record, r.data(), LUNGHEZZA_AZIENDA_CONGIUNTA);
    return 1;
}

int fnIsAziendaCongiuntaAltroReferente(char* parametri, char* busta) {
    pds::setIntero(parametri, pds::parametri::PAR_POSIZIONE_CONGIUNTA, 0);
    std::vector<char> altri(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0) return 0;
    std::vector<char> congiunta(LUNGHEZZA_AZIENDA_CONGIUNTA, '\0');
    if (fnLeggiAziendaCongiunta(pds::intero(altri.data(), pds::abuste::AB_AZIENDA_CONGIUNTA), 0,
                                congiunta.data()) != 1)
        return 0;
    if (pds::intero(congiunta.data(), ac::AC_REFERENTE) != aziendaParametri(parametri)) return 1;
    pds::setIntero(parametri, pds::parametri::PAR_POSIZIONE_CONGIUNTA,
                   pds::intero(busta, ba::BA_NUMERO_POSIZIONE));
    pds::setIntero(busta, ba::BA_NUMERO_POSIZIONE, pds::intero(congiunta.data(), ac::AC_POSIZIONE));
    return 0;
}

}  // namespace kal::filing
