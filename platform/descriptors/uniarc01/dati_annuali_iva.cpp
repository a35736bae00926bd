/*
 * Builds one file-local object at namespace scope that ties layout 36 of "UniArc01" to the CivaAn
 * record description.
 */
#include "platform/descriptors/uniarc01/dati_annuali_iva.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneDatiAnnualiIva{"UniArc01", dati_annuali_iva::LAYOUT,
                                                      dati_annuali_iva::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
