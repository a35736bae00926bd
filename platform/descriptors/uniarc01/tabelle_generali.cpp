/*
 * Registers the record layouts declared in tabelle_generali.hpp under the set name "UniArc01".
 * Each constant pairs a layout number with its tracciato, and constructing it is the whole work:
 * no function here has to be called.
 */
#include "platform/descriptors/uniarc01/tabelle_generali.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneMessaggiOpzionali{"UniArc01", messaggi_opzionali::LAYOUT,
                                                         messaggi_opzionali::tracciato};
const RegistrazioneLayout registrazioneTabelleGenerali{"UniArc01", tabelle_generali::LAYOUT,
                                                       tabelle_generali::tracciato};
const RegistrazioneLayout registrazionePercorsiCartelle{"UniArc01", percorsi_cartelle::LAYOUT,
                                                        percorsi_cartelle::tracciato};

// Two numbers from one namespace: each goes with its own tracciato, since the records differ after
// the description.
const RegistrazioneLayout registrazioneServiziWeb{"UniArc01", configurazione_servizi::LAYOUT_WEB,
                                                  configurazione_servizi::tracciatoWeb};
const RegistrazioneLayout registrazioneServiziArchiviazione{
    "UniArc01", configurazione_servizi::LAYOUT_ARCHIVIAZIONE,
    configurazione_servizi::tracciatoArchiviazione};

// The anonymous namespace keeps these constants local to this source file.
const RegistrazioneLayout registrazioneSpecificheAcquisizione{
    "UniArc01", definizioni_acquisizione::LAYOUT, definizioni_acquisizione::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
