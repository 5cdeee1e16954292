// Reads "latitude longitude" lines on standard input and writes, one a line, the tz database zone
// that holds each point, from the timezone-boundary-builder polygons of geo-tz (first argument: the
// folder geo-tz is installed in). A point at sea gets the nautical zone (Etc/GMT+n).
const path = require('path');
const { find } = require(path.resolve(process.argv[2], 'node_modules/geo-tz/dist/find-all.js'));
const rows = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
process.stdout.write(rows.map(row => {
  const [latitude, longitude] = row.split(' ').map(Number);
  return find(latitude, longitude)[0] || '';
}).join('\n') + '\n');
