"""Checks the package manifests a release wrote beside its zip.

Usage: check_manifests.py DIST SCHEMAS URL

Each winget file and the Scoop manifest must validate against its schema, say
the same package and version as the others, and point at the zip in DIST
published under URL with that zip's SHA-256. Prints one line per fault.
"""
import hashlib
import json
import pathlib
import sys
import zipfile

import jsonschema
import yaml

dist, schemas, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3].rstrip("/")
faults = []


def expect(condition, fault):
    if not condition:
        faults.append(fault)


def validated(path, schema_path, parse):
    schema = json.loads(schema_path.read_text(encoding="utf-8"))
    try:
        document = parse(path.read_text(encoding="utf-8"))
    except (OSError, ValueError, yaml.YAMLError) as error:
        faults.append(f"{path.name}: cannot be read: {error}")
        return {}
    validator = jsonschema.validators.validator_for(schema)(schema)
    for error in validator.iter_errors(document):
        faults.append(f"{path.name}: {'/'.join(map(str, error.absolute_path)) or '(top)'}: {error.message}")
    return document if isinstance(document, dict) else {}


[zip_path] = dist.glob("Morvella-*-win64.zip")
digest = hashlib.sha256(zip_path.read_bytes()).hexdigest()
version = zip_path.name[len("Morvella-"):-len("-win64.zip")]
url = f"{folder}/{zip_path.name}"
with zipfile.ZipFile(zip_path) as archive:
    zipped = set(archive.namelist())

winget = dist / "winget"
identifier = "Morvella.Morvella"
kinds = {"version": f"{identifier}.yaml", "installer": f"{identifier}.installer.yaml",
         "defaultLocale": f"{identifier}.locale.en-US.yaml"}
expect(sorted(p.name for p in winget.iterdir()) == sorted(kinds.values()),
       f"winget/ holds {sorted(p.name for p in winget.iterdir())}, not the three files of one package")
manifests = {}
for kind, file_name in kinds.items():
    manifest = validated(winget / file_name, schemas / "winget-1.10.0" / f"manifest.{kind}.1.10.0.json", yaml.safe_load)
    manifests[kind] = manifest
    expect(manifest.get("ManifestType") == kind, f"{file_name}: ManifestType is {manifest.get('ManifestType')!r}")
    expect(manifest.get("ManifestVersion") == "1.10.0", f"{file_name}: ManifestVersion is {manifest.get('ManifestVersion')!r}")
    expect(manifest.get("PackageIdentifier") == identifier, f"{file_name}: PackageIdentifier is {manifest.get('PackageIdentifier')!r}")
    expect(manifest.get("PackageVersion") == version, f"{file_name}: PackageVersion is {manifest.get('PackageVersion')!r}, not {version}")

expect(manifests["version"].get("DefaultLocale") == manifests["defaultLocale"].get("PackageLocale"),
       "the version file's DefaultLocale is not the locale file's PackageLocale")

installer = manifests["installer"]
expect(installer.get("InstallerType") == "zip", f"InstallerType is {installer.get('InstallerType')!r}")
expect(installer.get("NestedInstallerType") == "portable", f"NestedInstallerType is {installer.get('NestedInstallerType')!r}")
expect(installer.get("NestedInstallerFiles") == [{"RelativeFilePath": "Morvella.exe", "PortableCommandAlias": "morvella"}],
       f"NestedInstallerFiles is {installer.get('NestedInstallerFiles')!r}")
expect("Morvella.exe" in zipped, "the zip holds no Morvella.exe for the nested installer")
expect(installer.get("Scope") == "user", f"Scope is {installer.get('Scope')!r}: a machine-wide portable cannot write beside itself")
expect(installer.get("MinimumOSVersion") == "6.1.7601", f"MinimumOSVersion is {installer.get('MinimumOSVersion')!r}")
installers = installer.get("Installers") or [{}]
expect(len(installers) == 1, f"{len(installers)} installers, not one")
expect(installers[0].get("Architecture") == "x64", f"Architecture is {installers[0].get('Architecture')!r}")
expect(installers[0].get("InstallerUrl") == url, f"InstallerUrl is {installers[0].get('InstallerUrl')!r}, not {url}")
expect(str(installers[0].get("InstallerSha256", "")).lower() == digest,
       f"InstallerSha256 is {installers[0].get('InstallerSha256')!r}, the zip's is {digest}")

locale = manifests["defaultLocale"]
licence = (pathlib.Path(__file__).parents[2] / "LICENSE").read_text(encoding="utf-8").splitlines()[0]
expect(licence == f"{locale.get('License')} License", f"License is {locale.get('License')!r}; LICENSE begins {licence!r}")
expect(locale.get("Publisher") == "The Morvella developers", f"Publisher is {locale.get('Publisher')!r}")
expect(locale.get("PackageName") == "Morvella", f"PackageName is {locale.get('PackageName')!r}")
expect(bool(locale.get("ShortDescription")), "no ShortDescription")

scoop = validated(dist / "scoop" / "morvella.json", schemas / "scoop" / "schema.json", json.loads)
expect(scoop.get("version") == version, f"Scoop's version is {scoop.get('version')!r}, not {version}")
expect(scoop.get("license") == locale.get("License"), f"Scoop's license is {scoop.get('license')!r}")
built = scoop.get("architecture", {}).get("64bit", {})
expect(built.get("url") == url, f"Scoop's 64-bit url is {built.get('url')!r}, not {url}")
expect(str(built.get("hash", "")).lower() == digest, f"Scoop's 64-bit hash is {built.get('hash')!r}, the zip's is {digest}")
expect(scoop.get("bin") == [["Morvella.exe", "morvella"]], f"Scoop's bin is {scoop.get('bin')!r}")

for fault in faults:
    print(f"manifests: {fault}")
sys.exit(1 if faults else 0)
